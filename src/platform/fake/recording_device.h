#pragma once

#include <string>

#include "platform/fake/input_call_recorder.h"
#include "platform/input/direct_input.h"

namespace plat::fake {

// A device of the layer with every call recorded under the device's name and
// failing when the fault plan says. A planned INPUT_LOST also drops the
// acquisition, as a real loss does, so reads fail until the next acquire.
class RecordingDevice final : public input::Device {
public:
    RecordingDevice(InputCallRecorder& recorder, std::string name, input::Device* inner);

    Result getCapabilities(input::DevCaps* caps) override;
    Result enumObjects(input::EnumObjectsCallback callback, void* ref, std::uint32_t flags) override;
    Result setProperty(input::PropertyId property, const input::PropHeader* header) override;
    Result setDataFormat(const input::DataFormat* format) override;
    Result setCooperativeLevel(win::Window* window, std::uint32_t flags) override;
    Result acquire() override;
    Result unacquire() override;
    Result poll() override;
    Result getDeviceState(std::uint32_t size, void* data) override;

private:
    ~RecordingDevice() override;

    template <class Forward>
    Result run(std::string_view call, std::vector<Value> args, Forward forward);

    InputCallRecorder& recorder_;
    std::string name_;
    input::Device* inner_;
};

}  // namespace plat::fake
