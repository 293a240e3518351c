#pragma once

#include <array>
#include <cstdint>

#include "platform/input/guid.h"

namespace plat::input {

// The keyboard's state: one byte per key code, bit 7 set while held.
using KeyState = std::array<std::uint8_t, 256>;

// A controller's state record.
struct JoyState {
    std::int32_t lX = 0;
    std::int32_t lY = 0;
    std::int32_t lZ = 0;
    std::int32_t lRx = 0;
    std::int32_t lRy = 0;
    std::int32_t lRz = 0;
    std::int32_t rglSlider[2] = {};
    std::uint32_t rgdwPOV[4] = {};
    std::uint8_t rgbButtons[32] = {};
};
static_assert(sizeof(JoyState) == 80);

// Which state a device delivers; only the two standard formats exist.
struct DataFormat {
    std::uint32_t dataSize = 0;
};
inline constexpr DataFormat c_dfDIKeyboard{static_cast<std::uint32_t>(sizeof(KeyState))};
inline constexpr DataFormat c_dfDIJoystick{static_cast<std::uint32_t>(sizeof(JoyState))};

// A device's capabilities; the caller sets `size` to 44 before asking.
struct DevCaps {
    std::uint32_t size = 0;
    std::uint32_t flags = 0;
    std::uint32_t devType = 0;
    std::uint32_t axes = 0;
    std::uint32_t buttons = 0;
    std::uint32_t povs = 0;
    std::uint32_t ffSamplePeriod = 0;
    std::uint32_t ffMinTimeResolution = 0;
    std::uint32_t firmwareRevision = 0;
    std::uint32_t hardwareRevision = 0;
    std::uint32_t ffDriverVersion = 0;
};
static_assert(sizeof(DevCaps) == 44);

inline constexpr std::uint32_t NAME_LENGTH = 260;

// One attached device, as an enumeration reports it.
struct DeviceInstance {
    Guid guidInstance;
    Guid guidProduct;
    std::uint32_t devType = 0;
    char instanceName[NAME_LENGTH] = {};
    char productName[NAME_LENGTH] = {};
};

// One object (axis, hat, button, key) of a device.
struct DeviceObjectInstance {
    Guid guidType;
    std::uint32_t ofs = 0;   // its place in the device's state
    std::uint32_t type = 0;  // DIDFT_ type and instance: the object's id
};

// Every property record starts with this header; `size` is the size of the
// whole record, which must be the one the property takes.
struct PropHeader {
    std::uint32_t size = 0;
    std::uint32_t headerSize = 0;
    std::uint32_t obj = 0;
    std::uint32_t how = 0;
};
static_assert(sizeof(PropHeader) == 16);

struct PropDword {
    PropHeader diph;
    std::uint32_t dwData = 0;
};
static_assert(sizeof(PropDword) == 20);

struct PropRange {
    PropHeader diph;
    std::int32_t lMin = 0;
    std::int32_t lMax = 0;
};
static_assert(sizeof(PropRange) == 24);

}  // namespace plat::input
