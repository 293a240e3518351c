/*
 * Stores each bone's name, offset and weighted vertices, and answers how many bones act on a
 * vertex or a face. Influences are kept per bone exactly as they were set; influencesByVertex
 * turns them round into cleaned lists per vertex, and both maximum queries count from those lists.
 * The number of bones and vertices is fixed at creation, and the setters check against it.
 */
#include "platform/gfxx/skin_info.h"

#include <algorithm>

namespace plat::gfxx {

Result createSkinInfo(std::uint32_t numVertices, std::uint32_t numBones, SkinInfo** skinInfo)
{
    if (skinInfo == nullptr) return INVALID_CALL;
    *skinInfo = new SkinInfo(numVertices, numBones);
    return OK;
}

// Also null for a bone that was never named, while a name set to an empty string is returned as
// such. The pointer holds only until the name is set again or the skin info is destroyed.
const char* SkinInfo::getBoneName(std::uint32_t bone) const
{
    if (bone >= bones_.size() || !bones_[bone].named) return nullptr;
    return bones_[bone].name.c_str();
}

// Points at the stored matrix, so a later setBoneOffsetMatrix shows through it.
const Matrix* SkinInfo::getBoneOffsetMatrix(std::uint32_t bone) const
{
    return bone < bones_.size() ? &bones_[bone].offset : nullptr;
}

Result SkinInfo::setBoneName(std::uint32_t bone, const char* name)
{
    if (bone >= bones_.size() || name == nullptr) return INVALID_CALL;
    bones_[bone].name = name;
    bones_[bone].named = true;
    return OK;
}

Result SkinInfo::setBoneOffsetMatrix(std::uint32_t bone, const Matrix* offset)
{
    if (bone >= bones_.size() || offset == nullptr) return INVALID_CALL;
    bones_[bone].offset = *offset;
    return OK;
}

Result SkinInfo::setBoneInfluence(std::uint32_t bone, std::uint32_t count, const std::uint32_t* vertices,
                                  const float* weights)
{
    // With a count of zero both arrays may be null, and the call clears the bone's influences.
    if (bone >= bones_.size() || (count > 0 && (vertices == nullptr || weights == nullptr))) return INVALID_CALL;
    // All vertices are checked before anything is stored, so a rejected call leaves the old
    // influences in place.
    if (std::any_of(vertices, vertices + count, [this](std::uint32_t v) { return v >= vertexCount_; })) {
        return INVALID_CALL;
    }
    bones_[bone].vertices.assign(vertices, vertices + count);
    bones_[bone].weights.assign(weights, weights + count);
    return OK;
}

// Counts the stored entries, including repeated vertices and zero weights. This is the length both
// arrays passed to getBoneInfluence must have.
std::uint32_t SkinInfo::getNumBoneInfluences(std::uint32_t bone) const
{
    return bone < bones_.size() ? static_cast<std::uint32_t>(bones_[bone].vertices.size()) : 0;
}

Result SkinInfo::getBoneInfluence(std::uint32_t bone, std::uint32_t* vertices, float* weights) const
{
    if (bone >= bones_.size() || vertices == nullptr || weights == nullptr) return INVALID_CALL;
    std::copy(bones_[bone].vertices.begin(), bones_[bone].vertices.end(), vertices);
    std::copy(bones_[bone].weights.begin(), bones_[bone].weights.end(), weights);
    return OK;
}

std::vector<std::vector<SkinInfo::Influence>> SkinInfo::influencesByVertex() const
{
    std::vector<std::vector<Influence>> byVertex(vertexCount_);
    for (std::uint32_t bone = 0; bone < bones_.size(); ++bone) {
        const Bone& b = bones_[bone];
        for (std::size_t i = 0; i < b.vertices.size(); ++i) {
            // Written as a negation so that NaN weights are dropped along with zero and negative
            // ones.
            if (!(b.weights[i] > 0.0f)) continue;
            std::vector<Influence>& list = byVertex[b.vertices[i]];
            // A bone that lists one vertex with 0.25 and again with 0.5 ends up as a single
            // influence of 0.75.
            auto same = std::find_if(list.begin(), list.end(), [bone](const Influence& x) { return x.bone == bone; });
            if (same != list.end()) {
                same->weight += b.weights[i];
            } else {
                list.push_back({bone, b.weights[i]});
            }
        }
    }
    for (std::vector<Influence>& list : byVertex) {
        // Bones were added in ascending order and the sort is stable, so equal weights keep the
        // lower bone first.
        std::stable_sort(list.begin(), list.end(), [](const Influence& a, const Influence& b) { return a.weight > b.weight; });
    }
    return byVertex;
}

// Builds the lists for all vertices anew on each call; the result is zero when no weight is above
// zero.
Result SkinInfo::getMaxVertexInfluences(std::uint32_t* maxVertexInfluences) const
{
    if (maxVertexInfluences == nullptr) return INVALID_CALL;
    std::size_t most = 0;
    for (const auto& list : influencesByVertex()) most = std::max(most, list.size());
    *maxVertexInfluences = static_cast<std::uint32_t>(most);
    return OK;
}

Result SkinInfo::getMaxFaceInfluences(IndexData indices, std::uint32_t numFaces, std::uint32_t* maxFaceInfluences) const
{
    // The product is formed in 64 bits, as a large face count times three would wrap in 32 bits
    // and pass the check.
    if (maxFaceInfluences == nullptr || std::uint64_t{numFaces} * 3 > indices.count()) return INVALID_CALL;
    const auto byVertex = influencesByVertex();
    std::vector<std::uint32_t> bones;
    std::size_t most = 0;
    for (std::uint32_t face = 0; face < numFaces; ++face) {
        bones.clear();
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t v = indices[face * 3 + corner];
            // Guards the lookup in byVertex; the output is left unwritten on this path.
            if (v >= vertexCount_) return INVALID_CALL;
            for (const Influence& influence : byVertex[v]) bones.push_back(influence.bone);
        }
        std::sort(bones.begin(), bones.end());
        // Sorting first is needed because unique removes only adjacent repeats. Corners moved by
        // bones {0, 1}, {1} and {1, 2} give 0, 1, 1, 1, 2 and count as three.
        most = std::max(most, static_cast<std::size_t>(std::unique(bones.begin(), bones.end()) - bones.begin()));
    }
    *maxFaceInfluences = static_cast<std::uint32_t>(most);
    return OK;
}

}  // namespace plat::gfxx
