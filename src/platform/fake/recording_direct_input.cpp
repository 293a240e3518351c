/*
 * Wraps the input system so that enumeration and device creation are logged and can fail by plan.
 * A device it creates comes back inside a RecordingDevice that shares the same recorder, so later
 * calls on it reach the same log.
 */
#include "platform/fake/recording_direct_input.h"

#include <new>

#include "platform/fake/recording_device.h"

namespace plat::fake {

RecordingDirectInput::RecordingDirectInput(InputCallRecorder& recorder, FakeDevices& devices,
                                           input::DirectInput* inner)
    : recorder_(recorder), devices_(devices), inner_(inner)
{
}

RecordingDirectInput::~RecordingDirectInput()
{
    recorder_.record("Release", {std::string("directInput")}, OK);
    inner_->release();
}

// Recorded when it ends: the devices the callback creates come first.
Result RecordingDirectInput::enumDevices(std::uint32_t devClass, input::EnumDevicesCallback callback, void* ref,
                                         std::uint32_t flags)
{
    Result result = OK;
    // With an empty device name the recorder checks the bare call name alone.
    if (auto planned = recorder_.fault("", "EnumDevices"))
        result = *planned;
    else
        result = inner_->enumDevices(devClass, callback, ref, flags);
    return recorder_.record("EnumDevices", {static_cast<std::int64_t>(devClass), static_cast<std::int64_t>(flags)},
                            result);
}

Result RecordingDirectInput::createDevice(const input::Guid& guid, input::Device** device)
{
    // Looked up before the fault check because a rule may name one device's CreateDevice.
    const std::string name = devices_.nameOf(guid);
    Result result = OK;
    if (auto planned = recorder_.fault(name, "CreateDevice")) {
        result = *planned;
        if (device != nullptr) *device = nullptr;
    } else {
        result = inner_->createDevice(guid, device);
        if (succeeded(result)) {
            // The wrapper takes over the reference that the inner call handed out, so none is
            // added. If the allocation fails, that reference is released and the caller gets null
            // with OUT_OF_MEMORY.
            input::Device* recording = new (std::nothrow) RecordingDevice(recorder_, name, *device);
            if (recording == nullptr) {
                (*device)->release();
                result = OUT_OF_MEMORY;
            }
            *device = recording;
        }
    }
    return recorder_.record("CreateDevice", {name}, result);
}

}  // namespace plat::fake
