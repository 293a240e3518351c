/*
 * Checks what ends up in a loaded mesh: vertex layout and values, indices, attributes, adjacency,
 * skin weights, materials and index width. Most tests load the standard model and compare it with
 * values worked out by hand; smaller models from model() cover material lists and meshes without
 * normals, and a generated grid covers large vertex counts. The central point is that a file
 * vertex used with two normals becomes two mesh vertices, which the indices, skin weights and
 * adjacency must follow. The last test hands the loaded skin and mesh to the blending conversion.
 */
#include <gtest/gtest.h>

#include "platform/gfxx/buffer.h"
#include "platform/gfxx/mesh.h"
#include "platform/gfxx/skin_info.h"
#include "platform/gfxx/vertex_copy.h"
#include "support/loaded_model.h"
#include "support/model_fixtures.h"
#include "support/skinned_grid_model.h"

using namespace plat::gfxx;
using xtest::LoadedModel;
using xtest::TestContainer;

namespace {

// The cast relies on the containers having been made as TestContainer by the test's allocator. The
// frame must have a container, as null is not checked.
const TestContainer& firstContainer(const Frame* frame)
{
    return *static_cast<const TestContainer*>(frame->pMeshContainer);
}

// Reads through IndexData and widens to 32 bits, so tests compare the same way for both index
// sizes.
std::vector<std::uint32_t> indicesOf(const Mesh& mesh)
{
    std::vector<std::uint32_t> out;
    const IndexData indices = mesh.indexData();
    for (std::uint32_t i = 0; i < indices.count(); ++i) out.push_back(indices[i]);
    return out;
}

// One square of two triangles, with room for extra mesh content after the faces. The result begins
// with the file header, which has to be cut off when it is joined to other text.
std::string model(const std::string& meshBody)
{
    return std::string(xtest::TEXT_HEADER) + "Mesh M { 4; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;, 0.0;1.0;0.0;;\n"
                                             " 2; 3;0,1,2;, 3;0,2,3;;\n" + meshBody + "}\n";
}

}  // namespace

TEST(XMeshContent, VerticesCarryPositionNormalAndUvAndCornersWithTwoNormalsSplit)
{
    LoadedModel loaded;
    ASSERT_EQ(loaded.load(xtest::standardModel()), plat::OK);
    const TestContainer& body = firstContainer(loaded.root);
    const Mesh& mesh = *body.MeshData.pMesh;
    EXPECT_EQ(mesh.getFVF(), D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1);
    EXPECT_EQ(mesh.getOptions(), D3DXMESH_MANAGED);
    // Position 12, normal 12 and one pair of texture coordinates 8 make 32 bytes.
    EXPECT_EQ(mesh.getNumBytesPerVertex(), 32u);

    // File vertices 0 and 3 serve the upright quad and the ground triangles:
    // each gets a copy (6 and 7) for the second normal.
    struct Vertex {
        Vector3 position, normal;
        float u, v;
    };
    // Entries 0 to 5 are the file's vertices in their order. Entry 6 repeats the place and texture
    // coordinates of 0, and entry 7 those of 3, with the ground's upward normal. The numbers have
    // exact binary forms, so the comparisons below need no tolerance.
    const Vertex expected[] = {
        {{0, 0, 0}, {0, 0, -1}, 0.0f, 1.0f}, {{0, 1, 0}, {0, 0, -1}, 0.0f, 0.0f}, {{1, 1, 0}, {0, 0, -1}, 1.0f, 0.0f},
        {{1, 0, 0}, {0, 0, -1}, 1.0f, 1.0f}, {{1, 0, 1}, {0, 1, 0}, 0.5f, 0.5f},  {{0, 0, 1}, {0, 1, 0}, 0.25f, 0.75f},
        {{0, 0, 0}, {0, 1, 0}, 0.0f, 1.0f},  {{1, 0, 0}, {0, 1, 0}, 1.0f, 1.0f},
    };
    ASSERT_EQ(mesh.getNumVertices(), std::size(expected));
    for (std::uint32_t v = 0; v < mesh.getNumVertices(); ++v) {
        SCOPED_TRACE(v);
        const std::uint8_t* bytes = mesh.vertex(v);
        const Vector3 p = readVector3(bytes), n = readVector3(bytes + mesh.layout().normal);
        EXPECT_EQ(p.x, expected[v].position.x);
        EXPECT_EQ(p.y, expected[v].position.y);
        EXPECT_EQ(p.z, expected[v].position.z);
        EXPECT_EQ(n.x, expected[v].normal.x);
        EXPECT_EQ(n.y, expected[v].normal.y);
        EXPECT_EQ(n.z, expected[v].normal.z);
        EXPECT_EQ(readFloat(bytes + mesh.layout().texCoords[0]), expected[v].u);
        EXPECT_EQ(readFloat(bytes + mesh.layout().texCoords[0] + 4), expected[v].v);
    }
    // The quad becomes a fan of two triangles; attribute ids follow their polygon.
    EXPECT_EQ(indicesOf(mesh), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 6, 7, 4, 6, 4, 5}));
    // One id for each triangle, not for each polygon: both halves of the quad get 0.
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.attributeData().begin(), mesh.attributeData().end()),
              (std::vector<std::uint32_t>{0, 0, 1, 1}));
    ASSERT_EQ(mesh.getAttributeTable().size(), 2u);
    EXPECT_EQ(mesh.getAttributeTable()[1].AttribId, 1u);
    EXPECT_EQ(mesh.getAttributeTable()[1].FaceStart, 2u);
    EXPECT_EQ(mesh.getAttributeTable()[1].FaceCount, 2u);
    // The ground faces use vertices 4, 5, 6 and 7, so the range starts at 4 and holds four.
    EXPECT_EQ(mesh.getAttributeTable()[1].VertexStart, 4u);
    EXPECT_EQ(mesh.getAttributeTable()[1].VertexCount, 4u);

    // Neighbours by edge (0-1, 1-2, 2-0); the copies meet their originals by place.
    const std::uint32_t none = 0xffffffffu;
    // Three entries per face. Face 1 is (0, 2, 3): edge 0-2 meets face 0, edge 2-3 is open, and
    // edge 3-0 meets face 2, whose edge 6-7 lies between the same two places.
    EXPECT_EQ(body.adjacency, (std::vector<std::uint32_t>{none, none, 1, 0, none, 2, 1, none, 3, 2, none, none}));
}

TEST(XMeshContent, SkinWeightsFollowTheSplitCopies)
{
    LoadedModel loaded;
    ASSERT_EQ(loaded.load(xtest::standardModel()), plat::OK);
    const SkinInfo* skin = firstContainer(loaded.root).pSkinInfo;
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->getNumBones(), 2u);
    EXPECT_STREQ(skin->getBoneName(0), "Hips");
    EXPECT_STREQ(skin->getBoneName(1), "Spine");
    EXPECT_EQ(skin->getBoneName(2), nullptr);
    // Row 3 holds the translation, so this is the offset along y.
    EXPECT_FLOAT_EQ(skin->getBoneOffsetMatrix(1)->m[3][1], -1.5f);
    // Six vertices from the file plus the two copies.
    EXPECT_EQ(skin->getNumVertices(), 8u);

    std::vector<std::uint32_t> vertices(skin->getNumBoneInfluences(0));
    std::vector<float> weights(vertices.size());
    skin->getBoneInfluence(0, vertices.data(), weights.data());
    // A copy comes right after its original and has the same weight: 6 follows 0, and 7 follows 3,
    // all with 1.0.
    EXPECT_EQ(vertices, (std::vector<std::uint32_t>{0, 6, 1, 2, 3, 7, 4, 5}));
    EXPECT_EQ(weights, (std::vector<float>{1.0f, 1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f}));
    std::uint32_t most = 0;
    skin->getMaxVertexInfluences(&most);
    // Vertices 1 and 2 give Hips only half their weight and share the rest with the second bone.
    EXPECT_EQ(most, 2u);
}

TEST(XMeshContent, MaterialsKeepTheirColoursAndTextureNames)
{
    LoadedModel loaded;
    ASSERT_EQ(loaded.load(xtest::standardModel()), plat::OK);
    const TestContainer& body = firstContainer(loaded.root);
    ASSERT_EQ(body.NumMaterials, 2u);
    // The second material names no texture, which the test container shows as "<null>".
    EXPECT_EQ(body.textures, (std::vector<std::string>{"red.tga", "<null>"}));
    const Material& red = body.materials[0].MatD3D;
    EXPECT_EQ(red.diffuse.r, 1.0f);
    EXPECT_EQ(red.diffuse.a, 1.0f);
    EXPECT_EQ(red.power, 8.0f);
    EXPECT_EQ(red.highlight.g, 0.5f);
    const Material& plain = body.materials[1].MatD3D;
    EXPECT_EQ(plain.diffuse.a, 0.25f);
    EXPECT_FLOAT_EQ(plain.emissive.g, 0.2f);
    EXPECT_EQ(body.pEffects, nullptr);
}

TEST(XMeshContent, MaterialListsByReferenceShortListsAndNoList)
{
    const std::string top = "Material Gold { 1.0;0.8;0.0;1.0;; 2.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; "
                            "TextureFileName { \"gold.tga\"; } }\n";
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> textures;
        std::vector<std::uint32_t> attributes;
        float firstRed;
    };
    // In the short list one index is given for two faces, and its value 1 is used for both. With
    // no list at all, a single white material stands in, so the mesh still has one material to
    // draw with. The first case cuts the header off model()'s text, since the material has to
    // stand ahead of the mesh that refers to it.
    const Case cases[] = {
        {"a reference to a top-level material",
         xtest::TEXT_HEADER + top + model("MeshMaterialList { 1; 2; 0,0;; {Gold} }").substr(17),
         {"gold.tga"},
         {0, 0},
         1.0f},
        {"a list shorter than the faces repeats its last entry",
         model("MeshMaterialList { 2; 1; 1;; Material { 0.1;0.1;0.1;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } "
               "Material { 0.2;0.2;0.2;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } }"),
         {"<null>", "<null>"},
         {1, 1},
         0.1f},
        {"no list: one white material", model(""), {"<null>"}, {0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedModel loaded;
        ASSERT_EQ(loaded.load(c.file), plat::OK);
        const TestContainer& mesh = firstContainer(loaded.root);
        EXPECT_EQ(mesh.textures, c.textures);
        EXPECT_EQ(mesh.materials[0].MatD3D.diffuse.r, c.firstRed);
        const auto attributes = mesh.MeshData.pMesh->attributeData();
        EXPECT_EQ(std::vector<std::uint32_t>(attributes.begin(), attributes.end()), c.attributes);
    }
}

TEST(XMeshContent, AMeshWithoutNormalsOrUvsHasAPlainPositionFormat)
{
    LoadedModel loaded;
    ASSERT_EQ(loaded.load(model("")), plat::OK);
    const Mesh& mesh = *firstContainer(loaded.root).MeshData.pMesh;
    EXPECT_EQ(mesh.getFVF(), D3DFVF_XYZ);
    // Three floats of position and nothing else.
    EXPECT_EQ(mesh.getNumBytesPerVertex(), 12u);
    EXPECT_EQ(firstContainer(loaded.root).pSkinInfo, nullptr);
}

TEST(XMeshContent, MoreThan65535VerticesTakeThirtyTwoBitIndices)
{
    LoadedModel loaded;
    // 255 x 256 quads have 256 x 257 = 65792 vertices, a little over what 16-bit indices can
    // reach.
    ASSERT_EQ(loaded.load(xtest::skinnedGridModel(255, 256, 4), D3DXMESH_MANAGED), plat::OK);
    const Mesh& mesh = *loaded.root->pMeshContainer->MeshData.pMesh;
    EXPECT_EQ(mesh.getNumVertices(), 256u * 257u);
    // The caller asked for the managed option alone; the loader adds the 32-bit flag itself.
    EXPECT_EQ(mesh.getOptions(), D3DXMESH_MANAGED | D3DXMESH_32BIT);
    EXPECT_TRUE(mesh.indexData().wide());
    const IndexData indices = mesh.indexData();
    // The last quad's far corner, which 16 bits cannot hold.
    EXPECT_EQ(indices[indices.count() - 2], 256u * 257u - 1u);
}

TEST(XMeshContent, TheLoadedSkinFitsItsMeshForIndexedBlending)
{
    LoadedModel loaded;
    ASSERT_EQ(loaded.load(xtest::standardModel()), plat::OK);
    const TestContainer& body = firstContainer(loaded.root);
    const Mesh& mesh = *body.MeshData.pMesh;
    std::uint32_t faceInfluences = 0;
    // The count is over a whole triangle, so bones used by different corners add up.
    ASSERT_EQ(body.pSkinInfo->getMaxFaceInfluences(mesh.indexData(), mesh.getNumFaces(), &faceInfluences), plat::OK);
    EXPECT_EQ(faceInfluences, 2u);  // the quad's top corners have both bones

    std::uint32_t influences = 0, combinations = 0;
    Buffer* table = nullptr;
    Mesh* blended = nullptr;
    ASSERT_EQ(body.pSkinInfo->convertToIndexedBlendedMesh(&mesh, 0, 2, body.pAdjacency, &influences, &combinations,
                                                          &table, &blended),
              plat::OK);
    EXPECT_EQ(influences, 2u);
    EXPECT_EQ(combinations, 2u);  // one per material
    // Of the two blend values one is a weight and the last holds four byte-sized bone indices. The
    // second bone's weight is not stored, since it is one minus the first.
    EXPECT_EQ(blended->getFVF(), D3DFVF_XYZB2 | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_NORMAL | D3DFVF_TEX1);
    EXPECT_EQ(blended->getNumFaces(), mesh.getNumFaces());
    // Both objects were created for the caller, who has to release them.
    table->release();
    blended->release();
}
