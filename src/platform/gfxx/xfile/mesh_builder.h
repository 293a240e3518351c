#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfxx/material.h"
#include "platform/gfxx/xfile/parsed_document.h"
#include "platform/result.h"

namespace plat::gfx { class Device; }

namespace plat::gfxx {
class Mesh;
class SkinInfo;
}

namespace plat::gfxx::xfile {

// One file mesh made ready for the game's mesh-container callback; holds one
// reference to the mesh and the skin info until it goes.
class BuiltMesh {
public:
    BuiltMesh() = default;
    ~BuiltMesh();
    BuiltMesh(const BuiltMesh&) = delete;
    BuiltMesh& operator=(const BuiltMesh&) = delete;

    Mesh* mesh = nullptr;
    SkinInfo* skin = nullptr;  // null without skin weights
    std::vector<std::uint32_t> adjacency;
    // Texture names point into the parsed mesh, which must outlive this.
    std::vector<ExtendedMaterial> materials;
};

// Polygons become triangle fans; a file vertex that faces give different
// normals is split into one vertex per normal, and the copies share its
// texture coordinates and skin weights. The format is XYZ, with NORMAL and
// TEX1 when the file gives normals and texture coordinates; more than 65535
// vertices add D3DXMESH_32BIT to the options. A mesh without material list
// gets one white material for all faces. INVALID_DATA for a mesh without
// vertices or faces.
Result buildMesh(const ParsedMesh& parsed, std::uint32_t options, gfx::Device* device, BuiltMesh& built);

}  // namespace plat::gfxx::xfile
