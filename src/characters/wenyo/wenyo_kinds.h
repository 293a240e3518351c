#pragma once

#include <cstdint>

// The character's plane kinds (one board and pool of quads each) and bullet
// kinds (one pool of bullet objects each); the two are numbered apart.
inline constexpr std::uint32_t WENYO_PLANE_STRAIGHT = 0;
inline constexpr std::uint32_t WENYO_PLANE_ORBIT = 1;
inline constexpr std::uint32_t WENYO_PLANE_KINDS = 2;

inline constexpr std::uint32_t WENYO_BULLET_STRAIGHT = 0;
inline constexpr std::uint32_t WENYO_BULLET_ORBIT = 1;
inline constexpr std::uint32_t WENYO_BULLET_KINDS = 2;
