/*
 * Scripts a controller by putting edits on a timeline of readings, which read then takes from; the
 * serial supplies a default name and part of the instance identity.
 */
#include "platform/fake/fake_controller.h"

namespace plat::fake {

FakeController::FakeController(const VirtualClock& clock, ControllerLayout layout, std::uint32_t serial)
    : layout_(std::move(layout)), timeline_(clock, input::ControllerReading{})
{
    if (layout_.name.empty()) layout_.name = "controller" + std::to_string(serial);
    instance_.data1 = 0x46414B45;  // "FAKE"
    // Only the low 16 bits are kept, so serials 1 and 65537 give the same value.
    instance_.data2 = static_cast<std::uint16_t>(serial);
}

void FakeController::holdButton(std::uint32_t button, std::uint64_t first, std::uint64_t last)
{
    // A button outside the record is ignored, as the edit would otherwise index past the array.
    if (button >= input::JOYSTICK_BUTTONS) return;
    timeline_.during(first, last, [button](input::ControllerReading& r) { r.buttons[button] = true; });
}

void FakeController::during(std::uint64_t first, std::uint64_t last,
                            InputTimeline<input::ControllerReading>::Edit edit)
{
    timeline_.during(first, last, std::move(edit));
}

}  // namespace plat::fake
