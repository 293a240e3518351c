#pragma once

#include <cstdint>

// The character's plane kinds (one board and pool of quads each) and bullet
// kinds (one pool of bullet objects each); kind k of both is the same bullet.
inline constexpr std::uint32_t FIUNA_PLANE_SHOT = 0;
inline constexpr std::uint32_t FIUNA_PLANE_MINE = 1;
inline constexpr std::uint32_t FIUNA_PLANE_KINDS = 2;

inline constexpr std::uint32_t FIUNA_BULLET_SHOT = 0;
inline constexpr std::uint32_t FIUNA_BULLET_MINE = 1;
inline constexpr std::uint32_t FIUNA_BULLET_KINDS = 2;
