#pragma once

#include <cstdint>

namespace plat::fake {

// Time that moves only when something waits on it: sleeps and presents.
// Presented frames are counted too, so scripted input can follow the game's
// own frame count.
class VirtualClock {
public:
    std::uint64_t microseconds() const { return now_; }
    std::uint64_t milliseconds() const { return now_ / 1000; }
    void advanceMicroseconds(std::uint64_t us) { now_ += us; }
    void advanceMilliseconds(std::uint64_t ms) { now_ += ms * 1000; }

    std::uint64_t presents() const { return presents_; }
    // One presented frame: a 60 Hz retrace later.
    void markPresent()
    {
        ++presents_;
        now_ += 16667;
    }

private:
    std::uint64_t now_ = 0;
    std::uint64_t presents_ = 0;
};

}  // namespace plat::fake
