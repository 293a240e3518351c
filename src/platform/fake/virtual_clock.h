#pragma once

#include <cstdint>

namespace plat::fake {

// Time that moves only when something waits on it: sleeps and presents.
class VirtualClock {
public:
    std::uint64_t microseconds() const { return now_; }
    std::uint64_t milliseconds() const { return now_ / 1000; }
    void advanceMicroseconds(std::uint64_t us) { now_ += us; }
    void advanceMilliseconds(std::uint64_t ms) { now_ += ms * 1000; }

private:
    std::uint64_t now_ = 0;
};

}  // namespace plat::fake
