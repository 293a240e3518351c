#pragma once

#include <cstdint>
#include <string>

#include "platform/fake/input_timeline.h"
#include "platform/input/device_sources.h"

namespace plat::fake {

// What a scripted controller has. Its axes fill the record in order: X, Y,
// Z, Rx, Ry, Rz, then the two sliders.
struct ControllerLayout {
    std::string name;  // in the call log and the fault plan; "controller<n>" when empty
    std::uint32_t axes = 2;
    std::uint32_t povs = 1;
    std::uint32_t buttons = 12;
};

// A scripted game controller; frames are counted as for the keyboard.
class FakeController final : public input::ControllerSource {
public:
    FakeController(const VirtualClock& clock, ControllerLayout layout, std::uint32_t serial);

    const ControllerLayout& layout() const { return layout_; }
    const input::Guid& instanceGuid() const { return instance_; }

    // The state outside any span, to set directly.
    input::ControllerReading& state() { return timeline_.base(); }
    // Held while the frame count is within first..last.
    void holdButton(std::uint32_t button, std::uint64_t first, std::uint64_t last);
    void during(std::uint64_t first, std::uint64_t last, InputTimeline<input::ControllerReading>::Edit edit);
    // The readings of the next GetDeviceState calls, one each, before anything else.
    void queueRead(const input::ControllerReading& reading) { timeline_.queue(reading); }
    // Unplugged: it leaves the enumeration and its device reports lost input.
    void detach() { attached_ = false; }

    std::uint32_t axisCount() const override { return layout_.axes; }
    std::uint32_t povCount() const override { return layout_.povs; }
    std::uint32_t buttonCount() const override { return layout_.buttons; }
    bool attached() const override { return attached_; }
    void update() override {}
    input::ControllerReading read() override { return timeline_.next(); }

private:
    ControllerLayout layout_;
    input::Guid instance_;
    bool attached_ = true;
    InputTimeline<input::ControllerReading> timeline_;
};

}  // namespace plat::fake
