/*
 * Names the error code, default markers, filter modes, sprite flags and type ids that go with the
 * utility library's calls.
 */
#pragma once

#include <cstdint>

#include "platform/result.h"

// Constants of the utility library.
namespace plat::gfxx {

inline constexpr Result D3DXERR_INVALIDDATA = INVALID_DATA;

// These are -1 and -2 stored unsigned, at the top of the range and far from any real texture size.
inline constexpr std::uint32_t D3DX_DEFAULT = 0xFFFFFFFF;
inline constexpr std::uint32_t D3DX_DEFAULT_NONPOW2 = 0xFFFFFFFE;

inline constexpr std::uint32_t D3DX_FILTER_NONE = 1;
inline constexpr std::uint32_t D3DX_FILTER_POINT = 2;
inline constexpr std::uint32_t D3DX_FILTER_LINEAR = 3;
inline constexpr std::uint32_t D3DX_FILTER_TRIANGLE = 4;
inline constexpr std::uint32_t D3DX_FILTER_BOX = 5;

// Single bits that can be joined with |. The filter modes above are plain numbers and cannot: 1 |
// 2 would turn NONE and POINT into LINEAR.
inline constexpr std::uint32_t D3DXSPRITE_DONOTSAVESTATE = 0x01;
inline constexpr std::uint32_t D3DXSPRITE_DONOTMODIFY_RENDERSTATE = 0x02;
inline constexpr std::uint32_t D3DXSPRITE_OBJECTSPACE = 0x04;
inline constexpr std::uint32_t D3DXSPRITE_BILLBOARD = 0x08;
inline constexpr std::uint32_t D3DXSPRITE_ALPHABLEND = 0x10;

inline constexpr std::uint32_t D3DRTYPE_TEXTURE = 3;
inline constexpr std::uint32_t D3DXIFF_TGA = 3;

}  // namespace plat::gfxx
