#pragma once

#include <cstdint>

namespace plat::input {

inline constexpr std::uint32_t DIRECTINPUT_VERSION = 0x0800;

// Cooperative levels: one of exclusive / non-exclusive and one of
// foreground / background.
inline constexpr std::uint32_t DISCL_EXCLUSIVE = 0x01;
inline constexpr std::uint32_t DISCL_NONEXCLUSIVE = 0x02;
inline constexpr std::uint32_t DISCL_FOREGROUND = 0x04;
inline constexpr std::uint32_t DISCL_BACKGROUND = 0x08;
inline constexpr std::uint32_t DISCL_NOWINKEY = 0x10;

// What an enumeration callback answers.
inline constexpr int DIENUM_STOP = 0;
inline constexpr int DIENUM_CONTINUE = 1;

// Device classes and enumeration flags.
inline constexpr std::uint32_t DI8DEVCLASS_ALL = 0;
inline constexpr std::uint32_t DI8DEVCLASS_KEYBOARD = 3;
inline constexpr std::uint32_t DI8DEVCLASS_GAMECTRL = 4;
inline constexpr std::uint32_t DIEDFL_ATTACHEDONLY = 0x01;

// Device types and capability flags.
inline constexpr std::uint32_t DI8DEVTYPE_KEYBOARD = 0x13;
inline constexpr std::uint32_t DI8DEVTYPE_JOYSTICK = 0x14;
inline constexpr std::uint32_t DIDC_ATTACHED = 0x01;
inline constexpr std::uint32_t DIDC_POLLEDDEVICE = 0x02;

// Object types: the low byte says what an object is, bits 8..23 which
// instance of it.
inline constexpr std::uint32_t DIDFT_ALL = 0x00;
inline constexpr std::uint32_t DIDFT_ABSAXIS = 0x02;
inline constexpr std::uint32_t DIDFT_AXIS = 0x03;  // absolute or relative
inline constexpr std::uint32_t DIDFT_PSHBUTTON = 0x04;
inline constexpr std::uint32_t DIDFT_BUTTON = 0x0C;  // push or toggle
inline constexpr std::uint32_t DIDFT_POV = 0x10;
constexpr std::uint32_t didftMakeInstance(std::uint32_t n) { return (n & 0xFFFF) << 8; }
constexpr std::uint32_t didftGetType(std::uint32_t type) { return type & 0xFF; }

// How a property header names its object, and the properties.
inline constexpr std::uint32_t DIPH_DEVICE = 0;
inline constexpr std::uint32_t DIPH_BYID = 2;
using PropertyId = std::uint32_t;
inline constexpr PropertyId DIPROP_AXISMODE = 2;
inline constexpr PropertyId DIPROP_RANGE = 4;
inline constexpr std::uint32_t DIPROPAXISMODE_ABS = 0;
inline constexpr std::uint32_t DIPROPAXISMODE_REL = 1;

// Offsets of the controller record's fields.
inline constexpr std::uint32_t DIJOFS_X = 0;
inline constexpr std::uint32_t DIJOFS_Y = 4;
inline constexpr std::uint32_t DIJOFS_Z = 8;
inline constexpr std::uint32_t DIJOFS_RX = 12;
inline constexpr std::uint32_t DIJOFS_RY = 16;
inline constexpr std::uint32_t DIJOFS_RZ = 20;
constexpr std::uint32_t dijofsSlider(std::uint32_t n) { return 24 + 4 * n; }
constexpr std::uint32_t dijofsPov(std::uint32_t n) { return 32 + 4 * n; }
constexpr std::uint32_t dijofsButton(std::uint32_t n) { return 48 + n; }

// A hat that is not pushed, in hundredths of a degree clockwise from north.
inline constexpr std::uint32_t POV_CENTRED = 0xFFFFFFFF;

// Sizes of the controller record.
inline constexpr std::uint32_t JOYSTICK_AXES = 8;  // six axes and two sliders
inline constexpr std::uint32_t JOYSTICK_POVS = 4;
inline constexpr std::uint32_t JOYSTICK_BUTTONS = 32;

}  // namespace plat::input
