/*
 * Names the numbers that select texture-stage and sampler states, and the values those states
 * take. The numbers serve directly as indices: draw_state.cpp reads stageStates[0] and
 * samplerStates[0] with them. Stage and sampler numbers overlap, so one used on the other's table
 * would pick a wrong entry without an error.
 */
#pragma once

#include <cstdint>

// Texture-stage and sampler states and their values.
namespace plat::gfx {

inline constexpr std::uint32_t D3DTSS_COLOROP = 1;
inline constexpr std::uint32_t D3DTSS_COLORARG1 = 2;
inline constexpr std::uint32_t D3DTSS_COLORARG2 = 3;
inline constexpr std::uint32_t D3DTSS_ALPHAOP = 4;
inline constexpr std::uint32_t D3DTSS_ALPHAARG1 = 5;
inline constexpr std::uint32_t D3DTSS_ALPHAARG2 = 6;
inline constexpr std::uint32_t D3DTSS_TEXCOORDINDEX = 11;
// One past the highest stage-state number.
inline constexpr std::uint32_t STAGE_STATE_COUNT = 33;
inline constexpr std::uint32_t STAGE_COUNT = 8;

// Ends the chain of stages at this one, so later stages have no effect.
inline constexpr std::uint32_t D3DTOP_DISABLE = 1;
inline constexpr std::uint32_t D3DTOP_SELECTARG1 = 2;
inline constexpr std::uint32_t D3DTOP_SELECTARG2 = 3;
// Multiplies the two arguments: 0.5 by 0.5 gives 0.25, and white leaves the other unchanged.
inline constexpr std::uint32_t D3DTOP_MODULATE = 4;

inline constexpr std::uint32_t D3DTA_DIFFUSE = 0;
// The previous stage's result; at stage 0 there is none, and the diffuse colour is used.
inline constexpr std::uint32_t D3DTA_CURRENT = 1;
inline constexpr std::uint32_t D3DTA_TEXTURE = 2;
inline constexpr std::uint32_t D3DTA_TFACTOR = 3;

inline constexpr std::uint32_t D3DSAMP_ADDRESSU = 1;
inline constexpr std::uint32_t D3DSAMP_ADDRESSV = 2;
inline constexpr std::uint32_t D3DSAMP_ADDRESSW = 3;
// Used where an address mode is D3DTADDRESS_BORDER and the coordinate falls outside the texture.
inline constexpr std::uint32_t D3DSAMP_BORDERCOLOR = 4;
inline constexpr std::uint32_t D3DSAMP_MAGFILTER = 5;
inline constexpr std::uint32_t D3DSAMP_MINFILTER = 6;
inline constexpr std::uint32_t D3DSAMP_MIPFILTER = 7;
inline constexpr std::uint32_t D3DSAMP_MAXANISOTROPY = 10;
// One past the highest sampler-state number.
inline constexpr std::uint32_t SAMPLER_STATE_COUNT = 14;
inline constexpr std::uint32_t SAMPLER_COUNT = 16;

inline constexpr std::uint32_t D3DTEXF_NONE = 0;
inline constexpr std::uint32_t D3DTEXF_POINT = 1;
inline constexpr std::uint32_t D3DTEXF_LINEAR = 2;
inline constexpr std::uint32_t D3DTEXF_ANISOTROPIC = 3;

inline constexpr std::uint32_t D3DTADDRESS_WRAP = 1;
inline constexpr std::uint32_t D3DTADDRESS_MIRROR = 2;
// Repeats the edge texel outside 0 to 1, so a linear filter doesn't blend in the opposite edge.
inline constexpr std::uint32_t D3DTADDRESS_CLAMP = 3;
inline constexpr std::uint32_t D3DTADDRESS_BORDER = 4;
inline constexpr std::uint32_t D3DTADDRESS_MIRRORONCE = 5;

}  // namespace plat::gfx
