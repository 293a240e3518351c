/*
 * Converts a skinned mesh into one that can be drawn with a limited bone palette. Influences are
 * gathered per vertex and cut to four, faces are grouped into combinations whose bones fit the
 * palette, and each combination receives its own run of vertex copies with weights and palette
 * slots. The new faces, the vertex runs and the table returned to the caller all follow the order
 * of the combination list, so that order must not change once the vertices are numbered.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <numeric>
#include <vector>

#include "platform/gfxx/buffer.h"
#include "platform/gfxx/skin_info.h"
#include "platform/gfxx/vertex_copy.h"

namespace plat::gfxx {

namespace {

// Slots are stored as single bytes, so 256 bones, slots 0 to 255, is the most a palette can
// address.
constexpr std::uint32_t MAX_PALETTE = 256;
constexpr std::size_t MAX_KEPT_INFLUENCES = 4;
// Fills unused palette entries in the table, and doubles as the "no combination yet" mark for
// vertices during the conversion.
constexpr std::uint32_t NO_BONE = std::numeric_limits<std::uint32_t>::max();

using Influences = std::vector<std::vector<SkinInfo::Influence>>;

// Keeps the heaviest four influences of each vertex, scaled to the old sum.
void limitInfluences(Influences& byVertex)
{
    // The first four entries are the ones kept, so each list has to arrive with the heaviest
    // first. Weights 0.4, 0.3, 0.1, 0.1, 0.1 give total 1.0 and kept 0.9; the survivors are
    // multiplied by 1.11 and sum to 1.0 again.
    for (auto& list : byVertex) {
        if (list.size() <= MAX_KEPT_INFLUENCES) continue;
        float total = 0.0f, kept = 0.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            total += list[i].weight;
            if (i < MAX_KEPT_INFLUENCES) kept += list[i].weight;
        }
        list.resize(MAX_KEPT_INFLUENCES);
        for (auto& influence : list) influence.weight *= total / kept;
    }
}

// One draw's worth of faces: a single material and at most paletteSize bones. vertexStart and
// vertexCount are filled in only after all faces have been distributed.
struct Combination {
    std::uint32_t attribId = 0;
    std::vector<std::uint32_t> bones;  // sorted; the slot of a bone is its place here
    std::vector<std::uint32_t> faces;
    std::uint32_t vertexStart = 0;
    std::uint32_t vertexCount = 0;
};

// Counts the union by walking both lists in step, without building it. Both must be sorted and
// free of duplicates: {1, 3} and {3, 4} give 3, the shared 3 advancing both sides.
std::size_t unionSize(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    std::size_t count = 0;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i] < b[j])) {
            ++i;
        } else if (i == a.size() || b[j] < a[i]) {
            ++j;
        } else {
            ++i;
            ++j;
        }
        ++count;
    }
    return count;
}

// Faces of one material go into the first of its combinations that can take
// their bones; a new combination opens when none can.
bool splitFaces(const Mesh& mesh, const Influences& byVertex, std::uint32_t paletteSize,
                std::vector<Combination>& combinations)
{
    const std::span<const std::uint32_t> attributes = mesh.attributeData();
    std::vector<std::uint32_t> order(mesh.getNumFaces());
    std::iota(order.begin(), order.end(), 0u);
    // Sorting by material puts all combinations of one material next to each other; the stable
    // sort keeps the faces of a material in their old order.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return attributes[a] < attributes[b]; });

    const IndexData indices = mesh.indexData();
    std::size_t firstOfMaterial = 0;
    std::vector<std::uint32_t> faceBones;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::uint32_t face = order[n];
        // Combinations before this point belong to earlier materials, so the search below starts
        // here and cannot mix materials.
        if (n == 0 || attributes[face] != attributes[order[n - 1]]) firstOfMaterial = combinations.size();
        faceBones.clear();
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            for (const auto& influence : byVertex[indices[face * 3 + corner]]) faceBones.push_back(influence.bone);
        }
        std::sort(faceBones.begin(), faceBones.end());
        faceBones.erase(std::unique(faceBones.begin(), faceBones.end()), faceBones.end());
        // A single triangle can touch up to 12 bones, three corners with four each. If they exceed
        // the palette, no grouping can help and the whole conversion fails.
        if (faceBones.size() > paletteSize) return false;

        // With a palette of 4, a combination holding {1, 2, 3} takes a face with {3, 4}, as the
        // union is 4, but not one with {5, 6}, which would make 5.
        std::size_t target = firstOfMaterial;
        while (target < combinations.size() && unionSize(combinations[target].bones, faceBones) > paletteSize) ++target;
        if (target == combinations.size()) combinations.push_back({attributes[face], {}, {}, 0, 0});
        Combination& combination = combinations[target];
        std::vector<std::uint32_t> merged;
        std::set_union(combination.bones.begin(), combination.bones.end(), faceBones.begin(), faceBones.end(),
                       std::back_inserter(merged));
        combination.bones = std::move(merged);
        combination.faces.push_back(face);
    }
    return true;
}

// The bone must be in the combination; the bones of every face were merged in by splitFaces, so
// this holds for the vertices of its faces.
std::uint32_t slotOf(const Combination& combination, std::uint32_t bone)
{
    return static_cast<std::uint32_t>(std::lower_bound(combination.bones.begin(), combination.bones.end(), bone) -
                                      combination.bones.begin());
}

// Writes slots - 1 weights and four palette bytes. The last weight is not stored: blending takes
// it as one minus the others, so the vertex's last influence must sit in the final slot. With 4
// slots and weights 0.7 and 0.3, the stored weights are 0.7, 0, 0, and the implied 0.3 falls on
// the second bone. A vertex without influences gets zeros throughout, which leaves the full weight
// on slot 0.
void writeBlend(const VertexLayout& layout, std::uint8_t* vertex, const Combination& combination,
                const std::vector<SkinInfo::Influence>& influences, std::uint32_t slots)
{
    std::uint8_t palette[4] = {0, 0, 0, 0};
    const std::size_t k = influences.size();
    for (std::uint32_t s = 0; s < slots; ++s) {
        float weight = 0.0f;
        std::uint32_t slot = 0;
        if (k > 0) {
            // True for influences that store their own weight; from the last influence on, slots
            // repeat its bone with weight 0.
            const bool own = s + 1 < k && s + 1 < slots;
            const auto& influence = own ? influences[s] : influences[k - 1];
            slot = slotOf(combination, influence.bone);
            if (own) weight = influence.weight;
        }
        palette[s] = static_cast<std::uint8_t>(slot);
        if (s + 1 < slots) writeFloat(vertex + layout.weights + s * 4, weight);
    }
    std::memcpy(vertex + layout.blendIndices, palette, 4);
}

// Lays out one buffer as all records followed by all bone lists, paletteSize ids per record. The
// records point into the same buffer, so the bone lists live exactly as long as it does.
Result makeCombinationTable(const std::vector<Combination>& combinations, std::uint32_t paletteSize, Buffer** table)
{
    const std::size_t records = combinations.size() * sizeof(BoneCombination);
    const Result made = createBuffer(records + combinations.size() * paletteSize * sizeof(std::uint32_t), table);
    if (failed(made)) return made;
    auto* bytes = static_cast<unsigned char*>((*table)->getBufferPointer());
    auto* ids = reinterpret_cast<std::uint32_t*>(bytes + records);
    std::uint32_t faceStart = 0;
    for (std::size_t c = 0; c < combinations.size(); ++c) {
        const Combination& combination = combinations[c];
        std::uint32_t* boneIds = ids + c * paletteSize;
        for (std::uint32_t j = 0; j < paletteSize; ++j) {
            boneIds[j] = j < combination.bones.size() ? combination.bones[j] : NO_BONE;
        }
        const auto faceCount = static_cast<std::uint32_t>(combination.faces.size());
        new (bytes + c * sizeof(BoneCombination)) BoneCombination{
            combination.attribId, faceStart, faceCount, combination.vertexStart, combination.vertexCount, boneIds};
        // Faces are numbered by running through the combinations in order, which must match how
        // the new mesh's faces are written.
        faceStart += faceCount;
    }
    return OK;
}

}  // namespace

// Nothing is handed over until mesh and table both exist; a failure after the argument checks
// leaves both output pointers null.
Result SkinInfo::convertToIndexedBlendedMesh(const Mesh* mesh, std::uint32_t options, std::uint32_t paletteSize,
                                             const std::uint32_t* /*adjacencyIn*/, std::uint32_t* maxVertexInfluences,
                                             std::uint32_t* numBoneCombinations, Buffer** boneCombinationTable,
                                             Mesh** newMesh) const
{
    if (mesh == nullptr || maxVertexInfluences == nullptr || numBoneCombinations == nullptr ||
        boneCombinationTable == nullptr || newMesh == nullptr) {
        return INVALID_CALL;
    }
    *boneCombinationTable = nullptr;
    *newMesh = nullptr;
    if (paletteSize == 0 || paletteSize > MAX_PALETTE || mesh->getNumVertices() != vertexCount_ ||
        mesh->layout().positionFloats != 3) {
        return INVALID_CALL;
    }

    // Limiting comes before splitting, so dropped influences take no palette room and no vertex
    // needs more than four slots.
    Influences byVertex = influencesByVertex();
    limitInfluences(byVertex);
    std::vector<Combination> combinations;
    if (!splitFaces(*mesh, byVertex, paletteSize, combinations)) return INVALID_CALL;

    // Each combination gets its own copies of the vertices its faces use.
    const IndexData indices = mesh->indexData();
    std::vector<std::uint32_t> sourceOf;
    std::vector<std::uint32_t> stamp(vertexCount_, NO_BONE);
    std::vector<std::uint32_t> copyOf(vertexCount_, 0);
    std::vector<std::uint32_t> newIndices;
    newIndices.reserve(std::size_t{mesh->getNumFaces()} * 3);
    // Grows to the largest influence count among the vertices used, and stays at least 1 so that
    // even an unweighted mesh gets a blend format.
    std::size_t slots = 1;
    for (std::uint32_t c = 0; c < combinations.size(); ++c) {
        Combination& combination = combinations[c];
        combination.vertexStart = static_cast<std::uint32_t>(sourceOf.size());
        for (std::uint32_t face : combination.faces) {
            for (std::uint32_t corner = 0; corner < 3; ++corner) {
                const std::uint32_t v = indices[face * 3 + corner];
                // First use of this vertex in combination c. A vertex shared by combinations 0 and
                // 1 is copied twice, because the same bone can have a different slot in each
                // palette.
                if (stamp[v] != c) {
                    stamp[v] = c;
                    copyOf[v] = static_cast<std::uint32_t>(sourceOf.size());
                    sourceOf.push_back(v);
                    slots = std::max(slots, byVertex[v].size());
                }
                newIndices.push_back(copyOf[v]);
            }
        }
        combination.vertexCount = static_cast<std::uint32_t>(sourceOf.size()) - combination.vertexStart;
    }

    const VertexLayout& from = mesh->layout();
    // The old position type and last-beta flags are removed first, since the blended position type
    // replaces them instead of adding to them.
    const std::uint32_t fvf = (from.fvf & ~(D3DFVF_POSITION_MASK | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_LASTBETA_D3DCOLOR)) |
                              positionWithBetas(static_cast<std::uint32_t>(slots)) | D3DFVF_LASTBETA_UBYTE4;
    const auto vertexCount = static_cast<std::uint32_t>(sourceOf.size());
    // Copying can push a mesh past the 16-bit limit even if the source fitted, for example 40000
    // vertices growing to 70000, so wide indices are then forced.
    const std::uint32_t wideOption = vertexCount > 0xffff ? D3DXMESH_32BIT : 0;
    Mesh* blended = nullptr;
    Result result = createMeshFVF(mesh->getNumFaces(), vertexCount, options | wideOption, fvf, mesh->getDevice(), &blended);
    if (failed(result)) return result;

    const VertexLayout& to = blended->layout();
    for (std::uint32_t c = 0; c < combinations.size(); ++c) {
        const Combination& combination = combinations[c];
        for (std::uint32_t v = combination.vertexStart; v < combination.vertexStart + combination.vertexCount; ++v) {
            copyVertexElements(from, mesh->vertex(sourceOf[v]), to, blended->vertex(v));
            writeBlend(to, blended->vertex(v), combination, byVertex[sourceOf[v]], static_cast<std::uint32_t>(slots));
        }
    }
    std::uint32_t face = 0;
    for (std::uint32_t c = 0; c < combinations.size(); ++c) {
        for (std::size_t n = 0; n < combinations[c].faces.size(); ++n, ++face) {
            // The attribute becomes the combination number, not the material; the material stays
            // available as attribId in the table.
            blended->attributeData()[face] = c;
            for (std::uint32_t corner = 0; corner < 3; ++corner) {
                blended->setIndex(face * 3 + corner, newIndices[std::size_t{face} * 3 + corner]);
            }
        }
    }
    // Needed after the direct attribute and index writes above; each combination then forms one
    // run.
    blended->rebuildAttributeTable();

    result = makeCombinationTable(combinations, paletteSize, boneCombinationTable);
    if (failed(result)) {
        blended->release();
        return result;
    }
    *maxVertexInfluences = static_cast<std::uint32_t>(slots);
    *numBoneCombinations = static_cast<std::uint32_t>(combinations.size());
    *newMesh = blended;
    return OK;
}

}  // namespace plat::gfxx
