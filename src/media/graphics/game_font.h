#pragma once

#include <cstdint>

#include "platform/gfx/device.h"

class Font;

inline constexpr std::uint32_t GAME_FONT_NARROW = 24;
inline constexpr std::uint32_t GAME_FONT_WIDE = 32;

// Every text of the game is in one face, 32 pixels high, at one of two
// character widths.
Font* createGameFont(plat::gfx::Device* device, std::uint32_t width);
