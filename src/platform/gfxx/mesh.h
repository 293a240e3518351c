#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfxx/math_types.h"
#include "platform/gfxx/vertex_format.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfx {
class Device;
class IndexBuffer;
class VertexBuffer;
}

namespace plat::gfxx {

// Mesh creation options.
inline constexpr std::uint32_t D3DXMESH_32BIT = 0x001;
inline constexpr std::uint32_t D3DXMESH_SYSTEMMEM = 0x110;
inline constexpr std::uint32_t D3DXMESH_MANAGED = 0x220;

// Faces [FaceStart, FaceStart + FaceCount) share attribute id AttribId and
// use only vertices [VertexStart, VertexStart + VertexCount).
struct AttributeRange {
    std::uint32_t AttribId = 0;
    std::uint32_t FaceStart = 0;
    std::uint32_t FaceCount = 0;
    std::uint32_t VertexStart = 0;
    std::uint32_t VertexCount = 0;
};

// Read access to a mesh's indices, three per face, 16 or 32 bits wide.
class IndexData {
public:
    IndexData(const std::uint8_t* bytes, std::uint32_t count, bool wide) : bytes_(bytes), count_(count), wide_(wide) {}

    std::uint32_t count() const { return count_; }
    bool wide() const { return wide_; }
    const void* data() const { return bytes_; }
    std::uint32_t operator[](std::uint32_t i) const;

private:
    const std::uint8_t* bytes_;
    std::uint32_t count_;
    bool wide_;
};

// A triangle mesh: vertices of one format with a fixed stride, three indices
// per face and an attribute id per face. The attribute table holds the runs
// of consecutive faces with one attribute id; drawing subset n draws every
// run whose id is n.
class Mesh final : public RefCounted {
public:
    std::uint32_t getOptions() const { return options_; }
    std::uint32_t getFVF() const { return layout_.fvf; }
    std::uint32_t getNumFaces() const { return faceCount_; }
    std::uint32_t getNumVertices() const { return vertexCount_; }
    std::uint32_t getNumBytesPerVertex() const { return layout_.stride; }
    gfx::Device* getDevice() const { return device_; }
    const VertexLayout& layout() const { return layout_; }

    std::span<std::uint8_t> vertexData()
    {
        deviceCopyStale_ = true;
        return vertices_;
    }
    std::span<const std::uint8_t> vertexData() const { return vertices_; }
    std::uint8_t* vertex(std::uint32_t index)
    {
        deviceCopyStale_ = true;
        return vertices_.data() + std::size_t{index} * layout_.stride;
    }
    const std::uint8_t* vertex(std::uint32_t index) const
    {
        return vertices_.data() + std::size_t{index} * layout_.stride;
    }
    Vector3 position(std::uint32_t index) const;

    IndexData indexData() const { return {indices_.data(), faceCount_ * 3, wide()}; }
    // INVALID_CALL for a slot past the faces or a vertex past the vertices.
    Result setIndex(std::uint32_t slot, std::uint32_t vertexIndex);

    std::span<std::uint32_t> attributeData() { return attributes_; }
    std::span<const std::uint32_t> attributeData() const { return attributes_; }
    std::span<const AttributeRange> getAttributeTable() const { return attributeTable_; }
    // Recomputes the runs after the attribute ids or indices changed.
    void rebuildAttributeTable();

    // Draws every run of faces with attribute id `attribId` on the mesh's
    // device as an indexed triangle list. The vertices and indices go to
    // device buffers at the first draw and again after they were changed.
    // INVALID_CALL for a mesh without device.
    Result drawSubset(std::uint32_t attribId);

    // A copy in another vertex format: shared elements copied, new ones zero.
    Result cloneMeshFVF(std::uint32_t options, std::uint32_t fvf, gfx::Device* device, Mesh** clone) const;

    // Three neighbouring faces per face (0xffffffff for none), one per edge
    // (vertex 0-1, 1-2, 2-0): faces that share an edge whose end points lie
    // within `epsilon` of each other in every coordinate.
    Result generateAdjacency(float epsilon, std::uint32_t* adjacency) const;

private:
    Mesh(std::uint32_t faces, std::uint32_t vertices, std::uint32_t options, const VertexLayout& layout,
         gfx::Device* device);
    ~Mesh() override;
    bool wide() const { return (options_ & D3DXMESH_32BIT) != 0; }
    Result refreshDeviceCopy();

    std::uint32_t options_;
    VertexLayout layout_;
    gfx::Device* device_;
    std::uint32_t faceCount_;
    std::uint32_t vertexCount_;
    std::vector<std::uint8_t> vertices_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint32_t> attributes_;
    std::vector<AttributeRange> attributeTable_;
    gfx::VertexBuffer* deviceVertices_ = nullptr;
    gfx::IndexBuffer* deviceIndices_ = nullptr;
    bool deviceCopyStale_ = true;

    friend Result createMeshFVF(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, gfx::Device*, Mesh**);
};

// A mesh with zeroed vertices, indices and attribute ids. Needs at least one
// face and one vertex, and D3DXMESH_32BIT for more than 65535 vertices.
Result createMeshFVF(std::uint32_t numFaces, std::uint32_t numVertices, std::uint32_t options, std::uint32_t fvf,
                     gfx::Device* device, Mesh** mesh);

}  // namespace plat::gfxx
