#pragma once

#include <cstdint>
#include <string>

// A large skinned text model made on the fly: a grid of quads standing in
// the xy-plane, (columns + 1) x (rows + 1) vertices with normals and texture
// coordinates, three materials in vertical bands, a chain of `bones` frames
// up the grid with every vertex weighted to its two nearest bones, and one
// animation set at 125 ticks per second moving every bone.
namespace xtest {

std::string skinnedGridModel(std::uint32_t columns, std::uint32_t rows, std::uint32_t bones);

}  // namespace xtest
