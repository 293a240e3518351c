#pragma once

#include "platform/fake/call_log.h"
#include "platform/fake/fake_devices.h"
#include "platform/fake/fault_plan.h"
#include "platform/fake/input_call_recorder.h"
#include "platform/fake/virtual_clock.h"
#include "platform/input/backend.h"

namespace plat::fake {

// The fake input back end: a scripted keyboard, the controllers a test
// attaches, and every call in the host's log. Device calls are recorded
// with the device's name first ("keyboard", or the controller's name).
class FakeInput final : public input::Backend {
public:
    FakeInput(CallLog& log, FaultPlan& faults, VirtualClock& clock);

    Result directInput8Create(win::Instance* instance, std::uint32_t version, input::DirectInput** out) override;

    FakeKeyboard& keyboard() { return devices_.keys(); }
    // Attached after those before it; enumerations list them in that order.
    FakeController& attachController(ControllerLayout layout = {}) { return devices_.attach(std::move(layout)); }
    FakeController& controller(std::size_t index) { return devices_.controller(index); }

private:
    InputCallRecorder recorder_;
    FakeDevices devices_;
};

}  // namespace plat::fake
