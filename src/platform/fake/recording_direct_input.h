#pragma once

#include "platform/fake/fake_devices.h"
#include "platform/fake/input_call_recorder.h"
#include "platform/input/direct_input.h"

namespace plat::fake {

// The input system with its calls recorded; the devices it makes record
// theirs too.
class RecordingDirectInput final : public input::DirectInput {
public:
    RecordingDirectInput(InputCallRecorder& recorder, FakeDevices& devices, input::DirectInput* inner);

    Result enumDevices(std::uint32_t devClass, input::EnumDevicesCallback callback, void* ref,
                       std::uint32_t flags) override;
    Result createDevice(const input::Guid& guid, input::Device** device) override;

private:
    ~RecordingDirectInput() override;

    InputCallRecorder& recorder_;
    FakeDevices& devices_;
    input::DirectInput* inner_;
};

}  // namespace plat::fake
