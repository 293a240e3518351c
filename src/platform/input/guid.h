#pragma once

#include <cstdint>

namespace plat::input {

// A 128-bit identifier of a device instance, a product or an object type.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};

    bool operator==(const Guid&) const = default;
};

// The layer's own identifiers for the well-known device and object types.
inline constexpr Guid GUID_SysKeyboard{0x51420001, 0x0001, 0x0000, {}};
inline constexpr Guid GUID_XAxis{0x51420002, 0x0001, 0x0000, {}};
inline constexpr Guid GUID_YAxis{0x51420002, 0x0002, 0x0000, {}};
inline constexpr Guid GUID_ZAxis{0x51420002, 0x0003, 0x0000, {}};
inline constexpr Guid GUID_RxAxis{0x51420002, 0x0004, 0x0000, {}};
inline constexpr Guid GUID_RyAxis{0x51420002, 0x0005, 0x0000, {}};
inline constexpr Guid GUID_RzAxis{0x51420002, 0x0006, 0x0000, {}};
inline constexpr Guid GUID_Slider{0x51420002, 0x0007, 0x0000, {}};
inline constexpr Guid GUID_POV{0x51420003, 0x0001, 0x0000, {}};
inline constexpr Guid GUID_Button{0x51420004, 0x0001, 0x0000, {}};
inline constexpr Guid GUID_Key{0x51420004, 0x0002, 0x0000, {}};

}  // namespace plat::input
