#pragma once

#include <cstdint>

// Flexible vertex formats: which elements a vertex has and where they lie.
namespace plat::gfx {

inline constexpr std::uint32_t D3DFVF_XYZ = 0x002;
inline constexpr std::uint32_t D3DFVF_XYZRHW = 0x004;
inline constexpr std::uint32_t D3DFVF_XYZB1 = 0x006;
inline constexpr std::uint32_t D3DFVF_XYZB2 = 0x008;
inline constexpr std::uint32_t D3DFVF_XYZB3 = 0x00A;
inline constexpr std::uint32_t D3DFVF_XYZB4 = 0x00C;
inline constexpr std::uint32_t D3DFVF_XYZB5 = 0x00E;
inline constexpr std::uint32_t D3DFVF_POSITION_MASK = 0x400E;
inline constexpr std::uint32_t D3DFVF_NORMAL = 0x010;
inline constexpr std::uint32_t D3DFVF_PSIZE = 0x020;
inline constexpr std::uint32_t D3DFVF_DIFFUSE = 0x040;
inline constexpr std::uint32_t D3DFVF_SPECULAR = 0x080;
inline constexpr std::uint32_t D3DFVF_TEXCOUNT_MASK = 0xF00;
inline constexpr std::uint32_t D3DFVF_TEXCOUNT_SHIFT = 8;
inline constexpr std::uint32_t D3DFVF_TEX0 = 0x000;
inline constexpr std::uint32_t D3DFVF_TEX1 = 0x100;
inline constexpr std::uint32_t D3DFVF_TEX2 = 0x200;
inline constexpr std::uint32_t D3DFVF_LASTBETA_UBYTE4 = 0x1000;

// Byte offsets of the elements of one vertex; -1 where it has none.
struct FvfLayout {
    bool valid = false;
    std::uint32_t size = 0;
    std::uint32_t betaCount = 0;    // floats after the position
    std::uint32_t weightCount = 0;  // betas that are weights
    bool hasIndices = false;        // the last beta holds four byte indices
    std::int32_t position = -1;
    std::int32_t betas = -1;
    std::int32_t normal = -1;
    std::int32_t diffuse = -1;
    std::int32_t texCoord0 = -1;
    std::uint32_t texCoord0Size = 0;  // floats in the first coordinate set
};

// Formats with pre-transformed or W positions, and unknown bits, are not valid.
FvfLayout fvfLayout(std::uint32_t fvf);
// The vertex size in bytes, 0 for a format that is not valid.
std::uint32_t fvfVertexSize(std::uint32_t fvf);

}  // namespace plat::gfx
