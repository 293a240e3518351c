#pragma once

#include <cstdint>

// The character's plane kinds (one board and pool of quads each) and bullet
// kinds (one pool of bullet objects each); the two are numbered apart.
inline constexpr std::uint32_t KESTA_PLANE_SHOT = 0;  // straight and rising bullets
inline constexpr std::uint32_t KESTA_PLANE_HOMING_HEAD = 1;
inline constexpr std::uint32_t KESTA_PLANE_HOMING_TRAIL = 2;
inline constexpr std::uint32_t KESTA_PLANE_PILLAR = 3;
inline constexpr std::uint32_t KESTA_PLANE_KINDS = 4;

inline constexpr std::uint32_t KESTA_BULLET_STRAIGHT = 0;
inline constexpr std::uint32_t KESTA_BULLET_HOMING = 1;
inline constexpr std::uint32_t KESTA_BULLET_RISING = 2;
inline constexpr std::uint32_t KESTA_BULLET_RISING2 = 3;
inline constexpr std::uint32_t KESTA_BULLET_PILLAR = 4;
inline constexpr std::uint32_t KESTA_BULLET_KINDS = 5;
