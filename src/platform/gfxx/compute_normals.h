#pragma once

#include <cstdint>

#include "platform/result.h"

namespace plat::gfxx {

class Mesh;

// Writes every vertex normal of a mesh that has them: the normals of the
// faces around the vertex, each weighted by the face's angle at the vertex,
// averaged and normalised. Vertices only share normals through shared
// indices, so the adjacency (may be null) changes nothing. A vertex that no
// face with an area uses gets a zero normal.
Result computeNormals(Mesh* mesh, const std::uint32_t* adjacency);

}  // namespace plat::gfxx
