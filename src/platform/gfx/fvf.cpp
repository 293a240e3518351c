/*
 * Turns a vertex format code into byte offsets and a vertex size. fvfLayout rejects codes it can't
 * lay out, then walks the elements in their fixed memory order, adding up a running offset;
 * fvfVertexSize reduces that result to the size. A rejected layout may already have some fields
 * filled, so valid must be checked first.
 */
#include "platform/gfx/fvf.h"

namespace plat::gfx {

namespace {

// The upper 16 bits hold a two-bit size code for each of eight coordinate sets, so no value there
// counts as unknown.
constexpr std::uint32_t KNOWN_BITS = D3DFVF_POSITION_MASK | D3DFVF_NORMAL | D3DFVF_PSIZE | D3DFVF_DIFFUSE |
                                     D3DFVF_SPECULAR | D3DFVF_TEXCOUNT_MASK | D3DFVF_LASTBETA_UBYTE4 | 0xFFFF0000u;

std::uint32_t texCoordFloats(std::uint32_t fvf, std::uint32_t set)
{
    // The size codes are not in numeric order: 0 means two floats, so a format that leaves these
    // bits clear gets plain u, v pairs.
    switch ((fvf >> (16 + 2 * set)) & 3) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 2:
            return 4;
        default:
            return 1;
    }
}

}  // namespace

FvfLayout fvfLayout(std::uint32_t fvf)
{
    FvfLayout layout;
    if ((fvf & ~KNOWN_BITS) != 0) return layout;
    const std::uint32_t position = fvf & D3DFVF_POSITION_MASK;
    if (position < D3DFVF_XYZ || position > D3DFVF_XYZB5 || position == D3DFVF_XYZRHW) return layout;
    // Position codes rise by 2 for each beta: D3DFVF_XYZB2 gives (8 - 4) / 2 = 2.
    layout.betaCount = position == D3DFVF_XYZ ? 0 : (position - D3DFVF_XYZRHW) / 2;
    layout.hasIndices = (fvf & D3DFVF_LASTBETA_UBYTE4) != 0;
    // The byte indices take the place of the last beta, so there must be one; this also keeps the
    // subtraction below from wrapping.
    if (layout.hasIndices && layout.betaCount == 0) return layout;
    layout.weightCount = layout.hasIndices ? layout.betaCount - 1 : layout.betaCount;

    std::uint32_t offset = 0;
    auto place = [&offset](std::uint32_t bytes) {
        const auto at = static_cast<std::int32_t>(offset);
        offset += bytes;
        return at;
    };
    layout.position = place(12);
    if (layout.betaCount > 0) layout.betas = place(4 * layout.betaCount);
    if ((fvf & D3DFVF_NORMAL) != 0) layout.normal = place(12);
    // Point size, like the second colour below, has no field in the layout but must still move the
    // offset on.
    if ((fvf & D3DFVF_PSIZE) != 0) place(4);
    if ((fvf & D3DFVF_DIFFUSE) != 0) layout.diffuse = place(4);
    if ((fvf & D3DFVF_SPECULAR) != 0) place(4);
    const std::uint32_t sets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    // The count field can hold up to 15. Offsets are already set by now, so a fresh layout is
    // returned.
    if (sets > 8) return FvfLayout{};
    for (std::uint32_t set = 0; set < sets; ++set) {
        const std::uint32_t floats = texCoordFloats(fvf, set);
        const std::int32_t at = place(4 * floats);
        if (set == 0) {
            layout.texCoord0 = at;
            layout.texCoord0Size = floats;
        }
    }
    // For D3DFVF_XYZ, D3DFVF_NORMAL and D3DFVF_TEX1 this is 12 + 12 + 8 = 32 bytes.
    layout.size = offset;
    layout.valid = true;
    return layout;
}

std::uint32_t fvfVertexSize(std::uint32_t fvf)
{
    const FvfLayout layout = fvfLayout(fvf);
    return layout.valid ? layout.size : 0;
}

}  // namespace plat::gfx
