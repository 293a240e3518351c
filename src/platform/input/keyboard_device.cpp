/*
 * Presents a key source as a device with one object per key. The base class guards reads, so a
 * format must be set and the device acquired before getDeviceState copies the key bytes out.
 */
#include "platform/input/keyboard_device.h"

#include <cstring>

namespace plat::input {

namespace {
constexpr std::uint32_t KEY_COUNT = 255;  // codes 1..255; code 0 is no key
}

KeyboardDevice::KeyboardDevice(std::shared_ptr<KeySource> source) : source_(std::move(source)) {}

Result KeyboardDevice::getCapabilities(DevCaps* caps)
{
    if (caps == nullptr || caps->size != sizeof(DevCaps)) return INVALID_CALL;
    *caps = DevCaps{};
    caps->size = sizeof(DevCaps);
    caps->flags = DIDC_ATTACHED;
    caps->devType = DI8DEVTYPE_KEYBOARD;
    caps->buttons = KEY_COUNT;
    return OK;
}

Result KeyboardDevice::enumObjects(EnumObjectsCallback callback, void* ref, std::uint32_t flags)
{
    if (callback == nullptr) return INVALID_CALL;
    // A filter that leaves out push buttons matches no key, which is a success without callbacks.
    if (flags != DIDFT_ALL && (flags & DIDFT_PSHBUTTON) == 0) return OK;
    for (std::uint32_t code = 1; code <= KEY_COUNT; ++code) {
        // The code is both the offset and the instance number, so key 30 is found at byte 30 of
        // the state.
        const DeviceObjectInstance key{GUID_Key, code, DIDFT_PSHBUTTON | didftMakeInstance(code)};
        if (callback(&key, ref) == DIENUM_STOP) break;
    }
    return OK;
}

// Keys have no ranges or modes.
Result KeyboardDevice::setProperty(PropertyId, const PropHeader* header)
{
    return header == nullptr ? INVALID_CALL : NOT_AVAILABLE;
}

// Key states need no polling: fine, but nothing to do.
Result KeyboardDevice::poll()
{
    const Result live = checkLive();
    return failed(live) ? live : FALSE_OK;
}

Result KeyboardDevice::getDeviceState(std::uint32_t size, void* data)
{
    const Result check = checkRead(size, data);
    if (failed(check)) return check;
    // Cleared first, so a byte the source does not write reads as not held.
    KeyState keys{};
    source_->read(keys);
    std::memcpy(data, keys.data(), keys.size());
    return OK;
}

}  // namespace plat::input
