/*
 * Lists and creates devices from a back end's catalog. The keyboard is a built-in entry, while
 * controllers come from the catalog at each enumeration. The guidInstance that enumDevices reports
 * is what createDevice takes back: the keyboard's is matched here, and another one is passed to
 * the catalog to open.
 */
#include "platform/input/standard_direct_input.h"

#include <cstdio>
#include <new>
#include <vector>

#include "platform/input/joystick_device.h"
#include "platform/input/keyboard_device.h"

namespace plat::input {

namespace {

DeviceInstance keyboardInstance()
{
    DeviceInstance keyboard;
    keyboard.guidInstance = GUID_SysKeyboard;
    keyboard.guidProduct = GUID_SysKeyboard;
    keyboard.devType = DI8DEVTYPE_KEYBOARD;
    std::snprintf(keyboard.instanceName, NAME_LENGTH, "%s", "Keyboard");
    std::snprintf(keyboard.productName, NAME_LENGTH, "%s", "Keyboard");
    return keyboard;
}

DeviceInstance controllerInstance(const ControllerEntry& entry)
{
    DeviceInstance controller;
    controller.guidInstance = entry.instance;
    controller.guidProduct = entry.product;
    controller.devType = DI8DEVTYPE_JOYSTICK;
    // A name longer than 259 characters is cut and still ends in a zero. Going through "%s" keeps
    // a percent sign in the name from being read as a format.
    std::snprintf(controller.instanceName, NAME_LENGTH, "%s", entry.name.c_str());
    std::snprintf(controller.productName, NAME_LENGTH, "%s", entry.name.c_str());
    return controller;
}

}  // namespace

StandardDirectInput::StandardDirectInput(DeviceCatalog& catalog) : catalog_(catalog) {}

// Every device the layer knows is attached, so both enumeration flags list
// the same devices.
Result StandardDirectInput::enumDevices(std::uint32_t devClass, EnumDevicesCallback callback, void* ref,
                                        std::uint32_t flags)
{
    const bool knownClass =
        devClass == DI8DEVCLASS_ALL || devClass == DI8DEVCLASS_KEYBOARD || devClass == DI8DEVCLASS_GAMECTRL;
    if (callback == nullptr || !knownClass || (flags & ~DIEDFL_ATTACHEDONLY) != 0) return INVALID_CALL;
    // A snapshot: the callback may create devices while it runs.
    std::vector<DeviceInstance> found;
    // Each test rules out the opposite class, so DI8DEVCLASS_ALL passes both and lists the
    // keyboard ahead of the controllers.
    if (devClass != DI8DEVCLASS_GAMECTRL) found.push_back(keyboardInstance());
    if (devClass != DI8DEVCLASS_KEYBOARD)
        for (const ControllerEntry& entry : catalog_.controllers()) found.push_back(controllerInstance(entry));
    for (const DeviceInstance& instance : found)
        if (callback(&instance, ref) == DIENUM_STOP) break;
    // A listing the callback stopped early, or one that found nothing, is still a success.
    return OK;
}

Result StandardDirectInput::createDevice(const Guid& guid, Device** device)
{
    if (device == nullptr) return INVALID_CALL;
    *device = nullptr;
    if (guid == GUID_SysKeyboard) {
        *device = new (std::nothrow) KeyboardDevice(catalog_.keyboard());
        // The nothrow form of new gives null when the object cannot be allocated, which becomes a
        // result code here.
        return *device != nullptr ? OK : OUT_OF_MEMORY;
    }
    std::shared_ptr<ControllerSource> source = catalog_.openController(guid);
    // Must come before the construction, because JoystickDevice asks the source for its counts at
    // once.
    if (!source) return NOT_AVAILABLE;
    *device = new (std::nothrow) JoystickDevice(std::move(source));
    return *device != nullptr ? OK : OUT_OF_MEMORY;
}

}  // namespace plat::input
