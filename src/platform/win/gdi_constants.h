#pragma once

#include <cstdint>

// Font and text-drawing values of the window system's drawing interface.
namespace plat::win {

inline constexpr std::uint32_t FW_DONTCARE = 0;
inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t OUT_DEFAULT_PRECIS = 0;
inline constexpr std::uint8_t ANTIALIASED_QUALITY = 4;
inline constexpr std::uint8_t VARIABLE_PITCH = 2;

inline constexpr std::uint32_t DT_TOP = 0x0000;
inline constexpr std::uint32_t DT_LEFT = 0x0000;
inline constexpr std::uint32_t DT_SINGLELINE = 0x0020;
inline constexpr std::uint32_t DT_NOCLIP = 0x0100;

}  // namespace plat::win
