/*
 * Converts one parsed polygon mesh into a device mesh with adjacency, materials and optional skin.
 * buildMesh first checks the triangle count, then has splitVertices decide which mesh vertices
 * exist, because the mesh must be created with its final vertex count. The resulting VertexSplit
 * is the shared map: the vertex, face and skin steps all read it to get from file indices to mesh
 * indices. Results go straight into the BuiltMesh, whose destructor releases whatever was made
 * before a failure.
 */
#include "platform/gfxx/xfile/mesh_builder.h"

#include <limits>
#include <unordered_map>

#include "platform/gfxx/mesh.h"
#include "platform/gfxx/skin_info.h"
#include "platform/gfxx/vertex_copy.h"

namespace plat::gfxx::xfile {

namespace {

// Marks a vertex that has no normal yet; fillVertices writes no normal for one that keeps this
// value.
constexpr std::uint32_t UNSET = std::numeric_limits<std::uint32_t>::max();

// Which file vertex and which normal each mesh vertex has, and the mesh
// vertex of every polygon corner.
struct VertexSplit {
    // Indexed by mesh vertex, like `normal`. The first entries map each file vertex to itself and
    // the copies follow, so a file index is also a valid mesh index.
    std::vector<std::uint32_t> source;
    std::vector<std::uint32_t> normal;
    std::vector<std::uint32_t> corner;
};

VertexSplit splitVertices(const ParsedMesh& parsed)
{
    const auto fileVertices = static_cast<std::uint32_t>(parsed.positions.size());
    VertexSplit split;
    split.source.resize(fileVertices);
    for (std::uint32_t v = 0; v < fileVertices; ++v) split.source[v] = v;
    split.normal.assign(fileVertices, UNSET);
    split.corner.resize(parsed.faceVertices.size());

    // The key holds the file vertex in the high 32 bits and the normal in the low 32, so corners
    // that agree on both share one copy.
    std::unordered_map<std::uint64_t, std::uint32_t> copies;
    for (std::size_t c = 0; c < parsed.faceVertices.size(); ++c) {
        const std::uint32_t v = parsed.faceVertices[c];
        if (!parsed.hasNormals) {
            split.corner[c] = v;
            continue;
        }
        const std::uint32_t n = parsed.faceNormals[c];
        // The first normal met claims the vertex itself and only a different one needs a copy.
        // With four file vertices, corners that pair vertex 2 with normals 5, 7, 5, 7 become mesh
        // vertices 2, 4, 2, 4.
        if (split.normal[v] == UNSET) split.normal[v] = n;
        if (split.normal[v] == n) {
            split.corner[c] = v;
            continue;
        }
        // The new index is the size of `source` before the push below, so both arrays must grow
        // together, and only when the key was added.
        const auto [it, added] = copies.try_emplace((std::uint64_t{v} << 32) | n, static_cast<std::uint32_t>(split.source.size()));
        if (added) {
            split.source.push_back(v);
            split.normal.push_back(n);
        }
        split.corner[c] = it->second;
    }
    return split;
}

void fillVertices(const ParsedMesh& parsed, const VertexSplit& split, Mesh& mesh)
{
    const VertexLayout& layout = mesh.layout();
    for (std::uint32_t v = 0; v < mesh.getNumVertices(); ++v) {
        std::uint8_t* vertex = mesh.vertex(v);
        const std::uint32_t source = split.source[v];
        writeVector3(vertex, parsed.positions[source]);
        if (layout.normal != VertexLayout::NONE && split.normal[v] != UNSET) {
            writeVector3(vertex + layout.normal, parsed.normals[split.normal[v]]);
        }
        // Texture coordinates belong to the file vertex, so copies read them through `source`,
        // while the normal is looked up per mesh vertex.
        if (layout.texCoordSets > 0) {
            writeFloat(vertex + layout.texCoords[0], parsed.texCoords[std::size_t{source} * 2]);
            writeFloat(vertex + layout.texCoords[0] + 4, parsed.texCoords[std::size_t{source} * 2 + 1]);
        }
    }
}

void fillFaces(const ParsedMesh& parsed, const VertexSplit& split, Mesh& mesh)
{
    std::uint32_t triangle = 0;
    std::size_t first = 0;
    for (std::size_t face = 0; face < parsed.faceSizes.size(); ++face) {
        const std::uint32_t material = parsed.faceMaterials.empty() ? 0 : parsed.faceMaterials[face];
        // A polygon of n corners gives n - 2 triangles that share its first corner: a, b, c, d
        // becomes a b c and a c d. `triangle` keeps counting across polygons, while `first` jumps
        // to the next polygon's corners.
        for (std::uint32_t k = 1; k + 1 < parsed.faceSizes[face]; ++k, ++triangle) {
            mesh.setIndex(triangle * 3, split.corner[first]);
            mesh.setIndex(triangle * 3 + 1, split.corner[first + k]);
            mesh.setIndex(triangle * 3 + 2, split.corner[first + k + 1]);
            mesh.attributeData()[triangle] = material;
        }
        first += parsed.faceSizes[face];
    }
    // Comes after the loop, when each triangle has its material number.
    mesh.rebuildAttributeTable();
}

Result buildSkin(const ParsedMesh& parsed, const VertexSplit& split, SkinInfo** skin)
{
    const auto vertexCount = static_cast<std::uint32_t>(split.source.size());
    const auto boneCount = static_cast<std::uint32_t>(parsed.skinWeights.size());
    Result result = createSkinInfo(vertexCount, boneCount, skin);
    if (failed(result)) return result;

    // The split copies of each file vertex, after the vertex itself.
    std::vector<std::vector<std::uint32_t>> copies(parsed.positions.size());
    // Vertices past the file's own count are the copies, so the scan starts there.
    for (std::uint32_t v = static_cast<std::uint32_t>(parsed.positions.size()); v < vertexCount; ++v) {
        copies[split.source[v]].push_back(v);
    }
    std::vector<std::uint32_t> vertices;
    std::vector<float> weights;
    for (std::uint32_t bone = 0; bone < boneCount; ++bone) {
        const ParsedSkinWeights& file = parsed.skinWeights[bone];
        vertices.clear();
        weights.clear();
        for (std::size_t i = 0; i < file.vertices.size(); ++i) {
            // A weight is repeated for each copy, or the mesh would tear where normals differ:
            // weight 0.5 on file vertex 2 with copy 4 gives 0.5 to both 2 and 4.
            vertices.push_back(file.vertices[i]);
            weights.push_back(file.weights[i]);
            for (std::uint32_t copy : copies[file.vertices[i]]) {
                vertices.push_back(copy);
                weights.push_back(file.weights[i]);
            }
        }
        (*skin)->setBoneName(bone, file.boneName.c_str());
        (*skin)->setBoneOffsetMatrix(bone, &file.offset);
        result = (*skin)->setBoneInfluence(bone, static_cast<std::uint32_t>(vertices.size()), vertices.data(), weights.data());
        if (failed(result)) return result;
    }
    return OK;
}

void fillMaterials(const ParsedMesh& parsed, BuiltMesh& built)
{
    if (parsed.materials.empty()) {
        // Without a material list fillFaces gives each triangle material 0, so one entry at index
        // 0 is enough.
        ExtendedMaterial white;
        white.MatD3D.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
        built.materials.push_back(white);
        return;
    }
    for (const ParsedMaterial& material : parsed.materials) {
        built.materials.push_back({material.material, material.textured ? material.textureFilename.c_str() : nullptr});
    }
}

}  // namespace

BuiltMesh::~BuiltMesh()
{
    // Either pointer can be null here: the mesh when creation failed, the skin when there were no
    // weights.
    if (mesh != nullptr) mesh->release();
    if (skin != nullptr) skin->release();
}

Result buildMesh(const ParsedMesh& parsed, std::uint32_t options, gfx::Device* device, BuiltMesh& built)
{
    std::uint64_t triangles = 0;
    // Needs at least three corners per polygon, as the subtraction is unsigned. The sum is 64-bit
    // so that the limit below is tested on the true total.
    for (std::uint32_t corners : parsed.faceSizes) triangles += corners - 2;
    // The upper limit keeps index positions up to triangle * 3 + 2 within 32 bits.
    if (triangles == 0 || triangles > std::numeric_limits<std::uint32_t>::max() / 3) return INVALID_DATA;

    const VertexSplit split = splitVertices(parsed);
    const auto vertexCount = static_cast<std::uint32_t>(split.source.size());
    const std::uint32_t fvf = D3DFVF_XYZ | (parsed.hasNormals ? D3DFVF_NORMAL : 0) | (parsed.hasTexCoords ? D3DFVF_TEX1 : 0);
    // Decided on the count after splitting, which can exceed the file's: 65535 vertices leave the
    // options alone, 65536 add the flag.
    if (vertexCount > 0xffff) options |= D3DXMESH_32BIT;
    Result result = createMeshFVF(static_cast<std::uint32_t>(triangles), vertexCount, options, fvf, device, &built.mesh);
    // Arguments that createMeshFVF refuses are reported as bad file data; other failures pass
    // through unchanged.
    if (failed(result)) return result == INVALID_CALL ? INVALID_DATA : result;

    fillVertices(parsed, split, *built.mesh);
    fillFaces(parsed, split, *built.mesh);
    // One entry per triangle edge, sized before generateAdjacency writes through the raw pointer.
    built.adjacency.resize(triangles * 3);
    built.mesh->generateAdjacency(0.0f, built.adjacency.data());
    fillMaterials(parsed, built);
    if (parsed.skinWeights.empty()) return OK;
    return buildSkin(parsed, split, &built.skin);
}

}  // namespace plat::gfxx::xfile
