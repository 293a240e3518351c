/*
 * Translates flexible vertex format bits into byte offsets and a stride. A running offset passes
 * over the elements in their fixed order, and each present element takes the current offset and
 * advances it. Contradictory or unknown bits give no layout at all.
 */
#include "platform/gfxx/vertex_format.h"

namespace plat::gfxx {

namespace {

// The upper 16 bits hold two size bits for each of the eight texture sets.
constexpr std::uint32_t KNOWN_BITS = D3DFVF_POSITION_MASK | D3DFVF_NORMAL | D3DFVF_PSIZE | D3DFVF_DIFFUSE |
                                     D3DFVF_SPECULAR | D3DFVF_TEXCOUNT_MASK | D3DFVF_LASTBETA_UBYTE4 |
                                     D3DFVF_LASTBETA_D3DCOLOR | 0xffff0000u;

std::uint32_t floatsOfTextureFormat(std::uint32_t format)
{
    switch (format) {
    case D3DFVF_TEXTUREFORMAT1: return 1;
    case D3DFVF_TEXTUREFORMAT3: return 3;
    case D3DFVF_TEXTUREFORMAT4: return 4;
    // Size code 0 means two floats, so a set without explicit size bits lands here.
    default: return 2;
    }
}

}  // namespace

std::optional<VertexLayout> VertexLayout::fromFVF(std::uint32_t fvf)
{
    if ((fvf & ~KNOWN_BITS) != 0) return std::nullopt;
    VertexLayout layout;
    layout.fvf = fvf;

    std::uint32_t betas = 0;
    const std::uint32_t position = fvf & D3DFVF_POSITION_MASK;
    switch (position) {
    case D3DFVF_XYZ: layout.positionFloats = 3; break;
    case D3DFVF_XYZRHW:
    case D3DFVF_XYZW: layout.positionFloats = 4; break;
    case D3DFVF_XYZB1:
    case D3DFVF_XYZB2:
    case D3DFVF_XYZB3:
    case D3DFVF_XYZB4:
    case D3DFVF_XYZB5:
        layout.positionFloats = 3;
        // The beta codes rise in steps of 2: D3DFVF_XYZB3 is 0x00a, and (10 - 6) / 2 + 1 gives 3.
        betas = (position - D3DFVF_XYZB1) / 2 + 1;
        break;
    default: return std::nullopt;
    }

    const bool ubyte4 = (fvf & D3DFVF_LASTBETA_UBYTE4) != 0;
    const bool color = (fvf & D3DFVF_LASTBETA_D3DCOLOR) != 0;
    // A last-beta flag needs a beta to reinterpret, and that beta can have only one of the two
    // types.
    if ((ubyte4 || color) && (betas == 0 || (ubyte4 && color))) return std::nullopt;

    std::uint32_t offset = layout.positionFloats * 4;
    if (betas > 0) {
        // With XYZB4 and UBYTE4, three weights start at 12, the indices sit at 24 and the next
        // element starts at 28.
        layout.weightCount = (ubyte4 || color) ? betas - 1 : betas;
        if (layout.weightCount > 0) layout.weights = offset;
        offset += layout.weightCount * 4;
        if (ubyte4 || color) {
            layout.blendIndices = offset;
            offset += 4;
        }
    }
    // Each call moves the shared offset, so the order of the calls below is the memory order of
    // the elements.
    auto place = [&offset](bool present, std::uint32_t bytes) {
        if (!present) return NONE;
        const std::uint32_t at = offset;
        offset += bytes;
        return at;
    };
    layout.normal = place((fvf & D3DFVF_NORMAL) != 0, 12);
    layout.pointSize = place((fvf & D3DFVF_PSIZE) != 0, 4);
    layout.diffuse = place((fvf & D3DFVF_DIFFUSE) != 0, 4);
    layout.secondColor = place((fvf & D3DFVF_SPECULAR) != 0, 4);

    layout.texCoordSets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    // The count field can hold up to 15, so this must precede the loop that writes the eight-entry
    // arrays.
    if (layout.texCoordSets > MAX_TEXTURE_SETS) return std::nullopt;
    for (std::uint32_t set = 0; set < layout.texCoordSets; ++set) {
        const std::uint32_t floats = floatsOfTextureFormat((fvf >> (set * 2 + 16)) & 3u);
        layout.texCoordFloats[set] = floats;
        layout.texCoords[set] = offset;
        offset += floats * 4;
    }
    // Position, normal and one two-float set give 12 + 12 + 8 = 32.
    layout.stride = offset;
    return layout;
}

// Reverses the beta count in fromFVF: 3 gives 0x00a. betas must not exceed 5.
std::uint32_t positionWithBetas(std::uint32_t betas)
{
    return betas == 0 ? D3DFVF_XYZ : D3DFVF_XYZB1 + 2 * (betas - 1);
}

}  // namespace plat::gfxx
