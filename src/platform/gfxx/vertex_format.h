#pragma once

#include <cstdint>
#include <optional>

// Flexible vertex formats: which elements a vertex has, in the fixed order
// position, blend weights, normal, point size, diffuse colour, second
// (D3DFVF_SPECULAR) colour, texture coordinate sets.
namespace plat::gfxx {

inline constexpr std::uint32_t D3DFVF_XYZ = 0x002;
inline constexpr std::uint32_t D3DFVF_XYZRHW = 0x004;
inline constexpr std::uint32_t D3DFVF_XYZB1 = 0x006;
inline constexpr std::uint32_t D3DFVF_XYZB2 = 0x008;
inline constexpr std::uint32_t D3DFVF_XYZB3 = 0x00a;
inline constexpr std::uint32_t D3DFVF_XYZB4 = 0x00c;
inline constexpr std::uint32_t D3DFVF_XYZB5 = 0x00e;
inline constexpr std::uint32_t D3DFVF_XYZW = 0x4002;
inline constexpr std::uint32_t D3DFVF_POSITION_MASK = 0x400e;
inline constexpr std::uint32_t D3DFVF_NORMAL = 0x010;
inline constexpr std::uint32_t D3DFVF_PSIZE = 0x020;
inline constexpr std::uint32_t D3DFVF_DIFFUSE = 0x040;
inline constexpr std::uint32_t D3DFVF_SPECULAR = 0x080;
inline constexpr std::uint32_t D3DFVF_TEXCOUNT_MASK = 0xf00;
inline constexpr std::uint32_t D3DFVF_TEXCOUNT_SHIFT = 8;
inline constexpr std::uint32_t D3DFVF_TEX0 = 0x000;
inline constexpr std::uint32_t D3DFVF_TEX1 = 0x100;
inline constexpr std::uint32_t D3DFVF_TEX2 = 0x200;
inline constexpr std::uint32_t D3DFVF_LASTBETA_UBYTE4 = 0x1000;
inline constexpr std::uint32_t D3DFVF_LASTBETA_D3DCOLOR = 0x8000;

// D3DFVF_TEXCOORDSIZEn(set): the size bits of one texture coordinate set.
inline constexpr std::uint32_t D3DFVF_TEXTUREFORMAT1 = 3;
inline constexpr std::uint32_t D3DFVF_TEXTUREFORMAT2 = 0;
inline constexpr std::uint32_t D3DFVF_TEXTUREFORMAT3 = 1;
inline constexpr std::uint32_t D3DFVF_TEXTUREFORMAT4 = 2;
constexpr std::uint32_t texCoordSizeBits(std::uint32_t format, std::uint32_t set) { return format << (set * 2 + 16); }

inline constexpr std::uint32_t MAX_TEXTURE_SETS = 8;

// Byte offsets of every element of one vertex format; an element the format
// lacks has offset NONE.
struct VertexLayout {
    static constexpr std::uint32_t NONE = 0xffffffffu;

    std::uint32_t fvf = 0;
    std::uint32_t stride = 0;
    std::uint32_t positionFloats = 0;  // 3, or 4 with RHW / W
    std::uint32_t weightCount = 0;     // blend weights stored as floats
    std::uint32_t blendIndices = NONE; // the last beta holding four byte indices
    std::uint32_t weights = NONE;
    std::uint32_t normal = NONE;
    std::uint32_t pointSize = NONE;
    std::uint32_t diffuse = NONE;
    std::uint32_t secondColor = NONE;  // D3DFVF_SPECULAR
    std::uint32_t texCoordSets = 0;
    std::uint32_t texCoords[MAX_TEXTURE_SETS] = {};
    std::uint32_t texCoordFloats[MAX_TEXTURE_SETS] = {};

    // Nothing for bits no format defines or a position type that is not one.
    static std::optional<VertexLayout> fromFVF(std::uint32_t fvf);
};

// The FVF for position with `betas` blend values (0 for a plain position).
std::uint32_t positionWithBetas(std::uint32_t betas);

}  // namespace plat::gfxx
