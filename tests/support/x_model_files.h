#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/types.h"

// Small model files in text form for the tests that load models, put together from
// frames, meshes and translation keys.
namespace xmodel {

struct Weights {
    std::string bone;
    std::vector<std::uint32_t> vertices;
    std::vector<float> weights;
    float offsetY = 0.0f;  // the offset matrix translates by this along y
};

struct MeshShape {
    std::string name;
    std::vector<plat::gfx::Vector3> positions;
    std::vector<std::vector<std::uint32_t>> faces;
    // One normal, (0, 0, -1), at every corner.
    bool normals = true;
    // One material per entry with that texture file ("" for none); material
    // i has the diffuse colour (0.1 (i + 1), 0.5, 0.25, 1).
    std::vector<std::string> textures = {""};
    std::vector<std::uint32_t> faceMaterials;  // per face; empty: all 0
    std::vector<Weights> skin;
};

std::string mesh(const MeshShape& shape);
// A frame translated by (0, y, 0) around what it holds.
std::string frame(const std::string& name, float y, const std::string& inside = "");

// Translation keys of one frame: (tick, position).
struct Track {
    std::string frame;
    std::vector<std::pair<int, plat::gfx::Vector3>> keys;
};
std::string animationSet(const std::string& name, const std::vector<Track>& tracks);

// The header and 125 ticks per second (tick n is animation time n x 0.008 s).
std::string file(const std::string& body);

// A row of `count` triangles along x, each with its own three vertices.
MeshShape triangleRow(const std::string& name, std::uint32_t count);

}  // namespace xmodel
