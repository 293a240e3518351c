#pragma once

#include <cstdint>

#include "platform/gfx/fvf.h"

// The vertex of every quad: position, diffuse colour (ARGB), one texture
// coordinate pair.
struct BoardVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};

inline constexpr std::uint32_t BOARD_FVF = plat::gfx::D3DFVF_XYZ | plat::gfx::D3DFVF_DIFFUSE | plat::gfx::D3DFVF_TEX1;
static_assert(BOARD_FVF == 0x142);
static_assert(sizeof(BoardVertex) == 24);
