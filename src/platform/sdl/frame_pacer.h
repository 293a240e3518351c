#pragma once

#include <cstdint>

namespace plat::sdl {

// A 60 Hz retrace of our own for when the swap does not wait: each present
// returns at the next tick after the previous one, or at the first tick
// after now when the frame came late.
class FramePacer {
public:
    FramePacer();
    void waitForRetrace();

private:
    std::uint64_t frequency_;
    std::uint64_t period_;
    std::uint64_t lastTick_;
};

}  // namespace plat::sdl
