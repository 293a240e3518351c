/*
 * Converts a vertex between layouts by copying each shared element from its offset in one to its
 * offset in the other.
 */
#include "platform/gfxx/vertex_copy.h"

#include <algorithm>

namespace plat::gfxx {

namespace {

void copyElement(const std::uint8_t* source, std::uint32_t from, std::uint8_t* target, std::uint32_t to,
                 std::uint32_t bytes)
{
    // NONE is a marker, not an offset, and must never be added to a pointer.
    if (from == VertexLayout::NONE || to == VertexLayout::NONE || bytes == 0) return;
    std::memcpy(target + to, source + from, bytes);
}

}  // namespace

void copyVertexElements(const VertexLayout& from, const std::uint8_t* source, const VertexLayout& to,
                        std::uint8_t* target)
{
    // Position sits at offset 0 in every layout. Going from 3 floats to 4 leaves the target's
    // fourth untouched.
    copyElement(source, 0, target, 0, std::min(from.positionFloats, to.positionFloats) * 4);
    copyElement(source, from.weights, target, to.weights, std::min(from.weightCount, to.weightCount) * 4);
    copyElement(source, from.blendIndices, target, to.blendIndices, 4);
    copyElement(source, from.normal, target, to.normal, 12);
    copyElement(source, from.pointSize, target, to.pointSize, 4);
    copyElement(source, from.diffuse, target, to.diffuse, 4);
    copyElement(source, from.secondColor, target, to.secondColor, 4);
    // Unused sets have offset 0 rather than NONE, so this bound is what keeps them from
    // overwriting the position.
    const std::uint32_t sets = std::min(from.texCoordSets, to.texCoordSets);
    for (std::uint32_t set = 0; set < sets; ++set) {
        copyElement(source, from.texCoords[set], target, to.texCoords[set],
                    std::min(from.texCoordFloats[set], to.texCoordFloats[set]) * 4);
    }
}

}  // namespace plat::gfxx
