/*
 * Turns the tokens of one mesh into a ParsedMesh and adds it to the document. parseMesh reads the
 * positions, then the faces, and after them the nested objects in whatever order they come. The
 * helpers check their counts and indices against the positions and face sizes already stored, so
 * those two must come first. Named materials are shared through the context, so a later list can
 * refer to them. A false from a helper ends the whole read.
 */
#include <string_view>

#include "platform/gfxx/xfile/parse_context.h"

// The Mesh object and what it holds: normals, texture coordinates, the
// material list and the skin.
namespace plat::gfxx::xfile {

namespace {

// Appends to out rather than replacing it, so the faces of a mesh can share one flat list. limit
// is exclusive: with 8 positions, 7 passes and 8 fails, and a limit of 0 refuses every index.
bool readIndices(XReader& reader, std::uint32_t count, std::uint32_t limit, std::vector<std::uint32_t>& out)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t index = 0;
        if (!reader.readUInt(index) || index >= limit) return false;
        out.push_back(index);
    }
    return true;
}

bool readVectors(XReader& reader, std::uint32_t count, std::vector<Vector3>& out)
{
    out.resize(count);
    for (Vector3& v : out) {
        if (!reader.readVector3(v)) return false;
    }
    return true;
}

// Needs the faces read first: each face must list as many normals as it has corners, so
// faceNormals runs in step with faceVertices.
bool parseNormals(XReader& reader, ParsedMesh& mesh)
{
    std::uint32_t normalCount = 0, faceCount = 0;
    if (!reader.readCount(normalCount, 3) || !readVectors(reader, normalCount, mesh.normals)) return false;
    if (!reader.readCount(faceCount, 4) || faceCount != mesh.faceSizes.size()) return false;
    // readIndices appends, so a second normals block would otherwise pile onto the first.
    mesh.faceNormals.clear();
    mesh.faceNormals.reserve(mesh.faceVertices.size());
    for (std::uint32_t face = 0; face < faceCount; ++face) {
        std::uint32_t corners = 0;
        if (!reader.readUInt(corners) || corners != mesh.faceSizes[face]) return false;
        if (!readIndices(reader, corners, normalCount, mesh.faceNormals)) return false;
    }
    mesh.hasNormals = true;
    return finishObject(reader);
}

bool parseTexCoords(XReader& reader, ParsedMesh& mesh)
{
    std::uint32_t count = 0;
    if (!reader.readCount(count, 2) || count != mesh.positions.size()) return false;
    mesh.texCoords.resize(std::size_t{count} * 2);
    for (float& value : mesh.texCoords) {
        if (!reader.readFloat(value)) return false;
    }
    mesh.hasTexCoords = true;
    return finishObject(reader);
}

// Faces past the listed ones take the last listed material, as short lists
// in files expect.
bool parseMaterialList(ParseContext& context, ParsedMesh& mesh)
{
    XReader& reader = context.reader;
    std::uint32_t materialCount = 0, indexCount = 0;
    // materialCount sizes no allocation here, so it is read without a length bound and checked
    // later against the materials found.
    if (!reader.readUInt(materialCount) || !reader.readCount(indexCount, 1)) return false;
    const auto faceCount = static_cast<std::uint32_t>(mesh.faceSizes.size());
    if (indexCount > faceCount) return false;
    std::vector<std::uint32_t> faceMaterials;
    faceMaterials.reserve(faceCount);
    if (!readIndices(reader, indexCount, materialCount, faceMaterials)) return false;
    // With 5 faces and the indices 0, 1 the list becomes 0, 1, 1, 1, 1; an empty list gives 0 for
    // every face.
    faceMaterials.resize(faceCount, faceMaterials.empty() ? 0 : faceMaterials.back());

    std::vector<ParsedMaterial> materials;
    const bool read = reader.forEachMember([&](const XReader::MemberHead& head) {
        if (head.member == XReader::Member::Reference) {
            const auto found = context.namedMaterials.find(head.name);
            if (!head.named || found == context.namedMaterials.end()) return false;
            materials.push_back(found->second);
        } else if (sameName(head.type, "Material")) {
            ParsedMaterial material;
            if (!parseMaterial(context, material)) return false;
            // Copied before the move below, so that a later list can refer to this material by
            // name; a repeated name takes the newer one.
            if (head.named) context.namedMaterials[head.name] = material;
            materials.push_back(std::move(material));
        } else {
            return reader.skipObjectRest();
        }
        return true;
    });
    if (!read || materials.size() != materialCount) return false;
    mesh.materials = std::move(materials);
    // With no materials the padded zeros would index nothing, so the face list is left empty.
    mesh.faceMaterials = materialCount == 0 ? std::vector<std::uint32_t>{} : std::move(faceMaterials);
    return true;
}

// Each block holds one bone: its name, all vertex indices, then all weights, then the offset
// matrix. Weight i belongs to vertex entry i, hence two numbers per item in the count.
bool parseSkinWeights(XReader& reader, ParsedMesh& mesh)
{
    ParsedSkinWeights skin;
    std::uint32_t count = 0;
    if (!reader.readString(skin.boneName) || !reader.readCount(count, 2)) return false;
    skin.vertices.reserve(count);
    if (!readIndices(reader, count, static_cast<std::uint32_t>(mesh.positions.size()), skin.vertices)) return false;
    skin.weights.resize(count);
    for (float& weight : skin.weights) {
        if (!reader.readFloat(weight)) return false;
    }
    if (!reader.readMatrix(skin.offset) || !finishObject(reader)) return false;
    mesh.skinWeights.push_back(std::move(skin));
    return true;
}

// The header announces the bone count; nothing else of it is needed.
bool parseSkinHeader(XReader& reader, std::uint32_t& bones)
{
    std::uint32_t perVertex = 0, perFace = 0;
    return reader.readUInt(perVertex) && reader.readUInt(perFace) && reader.readUInt(bones) && finishObject(reader);
}

// Stores faces flat: a quad and a triangle give faceSizes 4, 3 and seven entries in faceVertices.
// Leaves the closing brace unread, since the mesh's nested objects follow.
bool parseFaces(XReader& reader, ParsedMesh& mesh)
{
    std::uint32_t faceCount = 0;
    // The smallest face takes four numbers: its corner count and three indices.
    if (!reader.readCount(faceCount, 4)) return false;
    mesh.faceSizes.reserve(faceCount);
    for (std::uint32_t face = 0; face < faceCount; ++face) {
        std::uint32_t corners = 0;
        if (!reader.readCount(corners, 1) || corners < 3) return false;
        mesh.faceSizes.push_back(corners);
        if (!readIndices(reader, corners, static_cast<std::uint32_t>(mesh.positions.size()), mesh.faceVertices)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseMaterial(ParseContext& context, ParsedMaterial& material)
{
    XReader& reader = context.reader;
    Material& m = material.material;
    if (!reader.readFloat(m.diffuse.r) || !reader.readFloat(m.diffuse.g) || !reader.readFloat(m.diffuse.b) ||
        !reader.readFloat(m.diffuse.a) || !reader.readFloat(m.power) || !reader.readFloat(m.highlight.r) ||
        !reader.readFloat(m.highlight.g) || !reader.readFloat(m.highlight.b) || !reader.readFloat(m.emissive.r) ||
        !reader.readFloat(m.emissive.g) || !reader.readFloat(m.emissive.b)) {
        return false;
    }
    // The file gives only three components for these two colours, so alpha is set here.
    m.highlight.a = 1.0f;
    m.emissive.a = 1.0f;
    return reader.forEachMember([&](const XReader::MemberHead& head) {
        if (head.member == XReader::Member::Reference) return true;
        // Only the first texture name counts; further ones fall through and are skipped.
        if (sameName(head.type, "TextureFilename") && !material.textured) {
            material.textured = true;
            return reader.readString(material.textureFilename) && finishObject(reader);
        }
        return reader.skipObjectRest();
    });
}

bool parseMesh(ParseContext& context, std::string name, bool named, std::uint32_t& index)
{
    XReader& reader = context.reader;
    ParsedMesh mesh;
    mesh.name = std::move(name);
    mesh.named = named;
    std::uint32_t vertexCount = 0;
    if (!reader.readCount(vertexCount, 3) || !readVectors(reader, vertexCount, mesh.positions)) return false;
    if (!parseFaces(reader, mesh)) return false;

    bool hasHeader = false;
    std::uint32_t headerBones = 0;
    const bool read = reader.forEachMember([&](const XReader::MemberHead& head) {
        if (head.member == XReader::Member::Reference) return true;
        if (sameName(head.type, "MeshNormals")) return parseNormals(reader, mesh);
        if (sameName(head.type, "MeshTextureCoords")) return parseTexCoords(reader, mesh);
        if (sameName(head.type, "MeshMaterialList")) return parseMaterialList(context, mesh);
        if (sameName(head.type, "XSkinMeshHeader")) {
            hasHeader = true;
            return parseSkinHeader(reader, headerBones);
        }
        if (sameName(head.type, "SkinWeights")) return parseSkinWeights(reader, mesh);
        return reader.skipObjectRest();
    });
    if (!read) return false;
    // Checked only after all members, so the header may stand before or after the weights.
    if (hasHeader && headerBones != mesh.skinWeights.size()) return false;
    // The mesh joins the document only once complete; index is its position there and stays
    // untouched on failure.
    index = static_cast<std::uint32_t>(context.document.meshes.size());
    context.document.meshes.push_back(std::move(mesh));
    return true;
}

}  // namespace plat::gfxx::xfile
