#pragma once

#include <cstdint>

#include "platform/fake/input_timeline.h"
#include "platform/input/device_sources.h"

namespace plat::fake {

// The scripted keyboard. Frames are counted by the clock's presents(): the
// input a game reads while building frame n (n frames presented so far).
class FakeKeyboard final : public input::KeySource {
public:
    explicit FakeKeyboard(const VirtualClock& clock) : timeline_(clock, input::KeyState{}) {}

    // Held from now on, until released.
    void press(std::uint8_t code) { timeline_.base()[code] = 0x80; }
    void release(std::uint8_t code) { timeline_.base()[code] = 0x00; }
    // Held while the frame count is within first..last.
    void holdKey(std::uint8_t code, std::uint64_t first, std::uint64_t last)
    {
        timeline_.during(first, last, [code](input::KeyState& keys) { keys[code] = 0x80; });
    }
    // The states of the next reads (GetDeviceState calls), one each, before
    // anything else.
    void queueRead(const input::KeyState& keys) { timeline_.queue(keys); }
    void during(std::uint64_t first, std::uint64_t last, InputTimeline<input::KeyState>::Edit edit)
    {
        timeline_.during(first, last, std::move(edit));
    }

    void read(input::KeyState& keys) override { keys = timeline_.next(); }

private:
    InputTimeline<input::KeyState> timeline_;
};

}  // namespace plat::fake
