/*
 * Declares the keyboard as a device over a shared key source, leaving format and acquisition to
 * StandardDevice.
 */
#pragma once

#include <memory>

#include "platform/input/device_sources.h"
#include "platform/input/standard_device.h"

namespace plat::input {

// The system keyboard: 255 keys, one state byte per key code.
class KeyboardDevice final : public StandardDevice {
public:
    explicit KeyboardDevice(std::shared_ptr<KeySource> source);

    Result getCapabilities(DevCaps* caps) override;
    Result enumObjects(EnumObjectsCallback callback, void* ref, std::uint32_t flags) override;
    Result setProperty(PropertyId property, const PropHeader* header) override;
    Result poll() override;
    Result getDeviceState(std::uint32_t size, void* data) override;

private:
    // setDataFormat and checkRead compare against this size, so a joystick's format is refused.
    std::uint32_t stateSize() const override { return c_dfDIKeyboard.dataSize; }
    // With this constant, checkLive never drops the acquisition; unacquire does.
    bool present() const override { return true; }

    std::shared_ptr<KeySource> source_;
};

}  // namespace plat::input
