#pragma once

#include <cstdint>

#include "platform/input/constants.h"
#include "platform/input/records.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::win { class Window; }

namespace plat::input {

// Enumeration callbacks answer DIENUM_CONTINUE or DIENUM_STOP.
using EnumDevicesCallback = int (*)(const DeviceInstance* instance, void* ref);
using EnumObjectsCallback = int (*)(const DeviceObjectInstance* object, void* ref);

// One input device: the keyboard or a game controller. It delivers its state
// only while acquired; a device that lost its input (or was never acquired)
// answers INPUT_LOST until it is acquired again.
class Device : public RefCounted {
public:
    virtual Result getCapabilities(DevCaps* caps) = 0;
    virtual Result enumObjects(EnumObjectsCallback callback, void* ref, std::uint32_t flags) = 0;
    // `header` begins the record its size names: a PropDword for
    // DIPROP_AXISMODE, a PropRange for DIPROP_RANGE.
    virtual Result setProperty(PropertyId property, const PropHeader* header) = 0;
    virtual Result setDataFormat(const DataFormat* format) = 0;
    virtual Result setCooperativeLevel(win::Window* window, std::uint32_t flags) = 0;
    virtual Result acquire() = 0;
    virtual Result unacquire() = 0;
    virtual Result poll() = 0;
    virtual Result getDeviceState(std::uint32_t size, void* data) = 0;
};

// The input system: finds the attached devices and makes device objects.
class DirectInput : public RefCounted {
public:
    virtual Result enumDevices(std::uint32_t devClass, EnumDevicesCallback callback, void* ref,
                               std::uint32_t flags) = 0;
    virtual Result createDevice(const Guid& guid, Device** device) = 0;
};

}  // namespace plat::input
