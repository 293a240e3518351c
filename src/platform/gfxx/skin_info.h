#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfxx/mesh.h"
#include "platform/gfxx/math_types.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfxx {

class Buffer;

// One palette of an indexed-blended mesh: faces [FaceStart, +FaceCount) of
// material AttribId use vertices [VertexStart, +VertexCount), whose blend
// indices pick BoneId[j]; BoneId has one entry per palette slot, UINT_MAX
// for an unused slot. BoneId points into the same buffer as the records.
struct BoneCombination {
    std::uint32_t AttribId = 0;
    std::uint32_t FaceStart = 0;
    std::uint32_t FaceCount = 0;
    std::uint32_t VertexStart = 0;
    std::uint32_t VertexCount = 0;
    std::uint32_t* BoneId = nullptr;
};

// The bones of a skinned mesh: per bone a name, an offset matrix (mesh space
// to bone space) and the vertices it moves with their weights. A weight that
// is not above zero is no influence.
class SkinInfo final : public RefCounted {
public:
    std::uint32_t getNumBones() const { return static_cast<std::uint32_t>(bones_.size()); }
    std::uint32_t getNumVertices() const { return vertexCount_; }

    // Null past the last bone.
    const char* getBoneName(std::uint32_t bone) const;
    const Matrix* getBoneOffsetMatrix(std::uint32_t bone) const;
    Result setBoneName(std::uint32_t bone, const char* name);
    Result setBoneOffsetMatrix(std::uint32_t bone, const Matrix* offset);

    // Replaces the bone's influences; INVALID_CALL for a vertex past the
    // skin's vertices.
    Result setBoneInfluence(std::uint32_t bone, std::uint32_t count, const std::uint32_t* vertices,
                            const float* weights);
    std::uint32_t getNumBoneInfluences(std::uint32_t bone) const;
    Result getBoneInfluence(std::uint32_t bone, std::uint32_t* vertices, float* weights) const;

    // The most bones that move one vertex.
    Result getMaxVertexInfluences(std::uint32_t* maxVertexInfluences) const;
    // The most bones that move the three vertices of one face.
    Result getMaxFaceInfluences(IndexData indices, std::uint32_t numFaces, std::uint32_t* maxFaceInfluences) const;

    // A copy of `mesh` for indexed vertex blending. Faces are grouped into
    // bone combinations of at most `paletteSize` bones each (per material,
    // in material order) and the new mesh draws combination c as subset c.
    // Every vertex carries maxVertexInfluences - 1 weights and a UBYTE4 of
    // palette slots, its heaviest influences first and its last influence in
    // the last slot, whose weight the blending derives; at most four
    // influences are kept (the heaviest, rescaled to the same sum), and a
    // vertex without influence follows palette slot 0. INVALID_CALL when one
    // face needs more bones than the palette holds. The adjacency (may be
    // null) is not needed for the split.
    Result convertToIndexedBlendedMesh(const Mesh* mesh, std::uint32_t options, std::uint32_t paletteSize,
                                       const std::uint32_t* adjacencyIn, std::uint32_t* maxVertexInfluences,
                                       std::uint32_t* numBoneCombinations, Buffer** boneCombinationTable,
                                       Mesh** newMesh) const;

    struct Influence {
        std::uint32_t bone;
        float weight;
    };
    // Per vertex, the bones that move it (weights of a bone listed twice for
    // one vertex add up), heaviest first.
    std::vector<std::vector<Influence>> influencesByVertex() const;

private:
    SkinInfo(std::uint32_t vertexCount, std::uint32_t boneCount) : vertexCount_(vertexCount), bones_(boneCount) {}
    ~SkinInfo() override = default;

    struct Bone {
        std::string name;
        bool named = false;
        Matrix offset = Matrix::identity();
        std::vector<std::uint32_t> vertices;
        std::vector<float> weights;
    };
    std::uint32_t vertexCount_;
    std::vector<Bone> bones_;

    friend Result createSkinInfo(std::uint32_t numVertices, std::uint32_t numBones, SkinInfo** skinInfo);
};

// Bones without names, identity offsets and no influences.
Result createSkinInfo(std::uint32_t numVertices, std::uint32_t numBones, SkinInfo** skinInfo);

}  // namespace plat::gfxx
