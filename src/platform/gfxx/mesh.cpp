/*
 * Holds a triangle mesh as raw vertex bytes, 16- or 32-bit indices and one attribute per face,
 * with a table of attribute runs derived from them. createMeshFVF checks the limits that the other
 * methods rely on. The table is not updated by index writes, so callers rebuild it after changing
 * indices or attributes.
 */
#include "platform/gfxx/mesh.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/gfxx/vertex_copy.h"

namespace plat::gfxx {

namespace {

// With at most 0xffff vertices the highest index is 0xfffe, which fits 16 bits.
constexpr std::uint32_t MAX_16BIT_VERTICES = 0xffff;
constexpr std::uint64_t MAX_MESH_BYTES = std::uint64_t{1} << 31;

}  // namespace

// The indices are kept as bytes, so memcpy reads them without alignment demands. The position i is
// not checked.
std::uint32_t IndexData::operator[](std::uint32_t i) const
{
    if (wide_) {
        std::uint32_t value;
        std::memcpy(&value, bytes_ + std::size_t{i} * 4, 4);
        return value;
    }
    std::uint16_t value;
    std::memcpy(&value, bytes_ + std::size_t{i} * 2, 2);
    return value;
}

Mesh::Mesh(std::uint32_t faces, std::uint32_t vertices, std::uint32_t options, const VertexLayout& layout,
           gfx::Device* device)
    : options_(options),
      layout_(layout),
      device_(device),
      faceCount_(faces),
      vertexCount_(vertices),
      vertices_(std::size_t{vertices} * layout.stride),
      indices_(std::size_t{faces} * 3 * ((options & D3DXMESH_32BIT) != 0 ? 4 : 2)),
      attributes_(faces)
{
    rebuildAttributeTable();
}

Result createMeshFVF(std::uint32_t numFaces, std::uint32_t numVertices, std::uint32_t options, std::uint32_t fvf,
                     gfx::Device* device, Mesh** mesh)
{
    if (mesh == nullptr) return INVALID_CALL;
    *mesh = nullptr;
    const auto layout = VertexLayout::fromFVF(fvf);
    if (!layout || numFaces == 0 || numVertices == 0) return INVALID_CALL;
    if ((options & D3DXMESH_32BIT) == 0 && numVertices > MAX_16BIT_VERTICES) return INVALID_CALL;
    // Computed in 64 bits so large counts cannot wrap. Each face is charged 16 bytes, three wide
    // indices plus an attribute, even if the indices are narrow. The cap also keeps faces at or
    // below 2^27, so faceCount_ * 3 fits 32 bits elsewhere.
    const std::uint64_t bytes = std::uint64_t{numVertices} * layout->stride + std::uint64_t{numFaces} * 16;
    if (bytes > MAX_MESH_BYTES) return OUT_OF_MEMORY;
    *mesh = new Mesh(numFaces, numVertices, options, *layout, device);
    return OK;
}

Vector3 Mesh::position(std::uint32_t index) const { return readVector3(vertex(index)); }

// A rejected call changes nothing and does not mark the device copy stale.
Result Mesh::setIndex(std::uint32_t slot, std::uint32_t vertexIndex)
{
    if (slot >= faceCount_ * 3 || vertexIndex >= vertexCount_) return INVALID_CALL;
    deviceCopyStale_ = true;
    if (wide()) {
        std::memcpy(indices_.data() + std::size_t{slot} * 4, &vertexIndex, 4);
    } else {
        const auto narrow = static_cast<std::uint16_t>(vertexIndex);
        std::memcpy(indices_.data() + std::size_t{slot} * 2, &narrow, 2);
    }
    return OK;
}

// Makes one entry per run of equal neighbours, not per attribute: 0, 0, 1, 0 gives three entries.
void Mesh::rebuildAttributeTable()
{
    attributeTable_.clear();
    const IndexData indices = indexData();
    for (std::uint32_t face = 0; face < faceCount_; ++face) {
        if (attributeTable_.empty() || attributeTable_.back().AttribId != attributes_[face]) {
            attributeTable_.push_back({attributes_[face], face, 0, std::numeric_limits<std::uint32_t>::max(), 0});
        }
        AttributeRange& run = attributeTable_.back();
        ++run.FaceCount;
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t v = indices[face * 3 + corner];
            // The end is taken before VertexStart moves, since it depends on the old start. Vertex
            // 5 then 3 gives start 5, count 1, then end 6, start 3, count 3; the unused vertex 4
            // is included in the range.
            const std::uint32_t end = run.VertexCount == 0 ? v + 1 : std::max(run.VertexStart + run.VertexCount, v + 1);
            run.VertexStart = std::min(run.VertexStart, v);
            run.VertexCount = end - run.VertexStart;
        }
    }
}

// Fails with INVALID_CALL if narrow indices are asked for and the mesh has too many vertices for
// them.
Result Mesh::cloneMeshFVF(std::uint32_t options, std::uint32_t fvf, gfx::Device* device, Mesh** clone) const
{
    if (clone == nullptr) return INVALID_CALL;
    Mesh* made = nullptr;
    const Result created = createMeshFVF(faceCount_, vertexCount_, options, fvf, device, &made);
    *clone = made;
    if (failed(created)) return created;

    for (std::uint32_t v = 0; v < vertexCount_; ++v) copyVertexElements(layout_, vertex(v), made->layout_, made->vertex(v));
    const IndexData indices = indexData();
    // Going through setIndex converts between index widths; it cannot refuse, as both meshes have
    // the same counts.
    for (std::uint32_t slot = 0; slot < faceCount_ * 3; ++slot) made->setIndex(slot, indices[slot]);
    made->attributes_ = attributes_;
    // Faces and indices are the same, so the table is copied as it stands, not recomputed.
    made->attributeTable_ = attributeTable_;
    return OK;
}

}  // namespace plat::gfxx
