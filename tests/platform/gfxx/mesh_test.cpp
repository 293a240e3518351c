/*
 * Checks vertex formats, mesh creation, cloning, normals and adjacency, all on meshes made without
 * a device. `makeMesh` fills vertices and indices and then builds the attribute table; the test
 * that receives the mesh must release it. Vertex data is raw bytes, so fields are reached by
 * adding an offset from `layout()` to the vertex pointer. Those offsets belong to one format and
 * change when a clone adds a field.
 */
#include "platform/gfxx/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfxx/compute_normals.h"
#include "platform/gfxx/vertex_copy.h"
#include "support/loaded_model.h"
#include "support/model_fixtures.h"

using namespace plat::gfxx;

namespace {

// A mesh of the given triangles over the given positions, in format `fvf`.
Mesh* makeMesh(std::uint32_t fvf, const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& indices,
               std::uint32_t options = 0)
{
    Mesh* mesh = nullptr;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one. Three indices make a face.
    EXPECT_EQ(createMeshFVF(static_cast<std::uint32_t>(indices.size() / 3), static_cast<std::uint32_t>(positions.size()),
                            options, fvf, nullptr, &mesh),
              plat::OK);
    for (std::uint32_t v = 0; v < positions.size(); ++v) writeVector3(mesh->vertex(v), positions[v]);
    for (std::uint32_t i = 0; i < indices.size(); ++i) mesh->setIndex(i, indices[i]);
    mesh->rebuildAttributeTable();
    return mesh;
}

void expectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

// Fields follow each other without gaps. With four betas and the last one holding index bytes, the
// position takes 12 bytes, three float weights reach 24, the index bytes 28, the normal 40 and the
// texture pair 48. Without the last-beta flag every beta is a float: two of them put the normal at
// 20.
TEST(VertexLayout, OffsetsAndStridesOfTheFormatsInUse)
{
    struct Case {
        std::uint32_t fvf;
        std::uint32_t stride, weights, indices, normal, tex;
    };
    const std::uint32_t none = VertexLayout::NONE;
    const Case cases[] = {
        {D3DFVF_XYZ, 12, 0, none, none, none},
        {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1, 32, 0, none, 12, 24},
        {0x142 /* position, diffuse, one texture pair */, 24, 0, none, none, 16},
        {D3DFVF_XYZB1 | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_NORMAL | D3DFVF_TEX1, 36, 0, 12, 16, 28},
        {D3DFVF_XYZB4 | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_NORMAL | D3DFVF_TEX1, 48, 3, 24, 28, 40},
        {D3DFVF_XYZB2 | D3DFVF_NORMAL, 32, 2, none, 20, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fvf);
        const auto layout = VertexLayout::fromFVF(c.fvf);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->stride, c.stride);
        EXPECT_EQ(layout->weightCount, c.weights);
        EXPECT_EQ(layout->blendIndices, c.indices);
        EXPECT_EQ(layout->normal, c.normal);
        // The first offset is read only when the format has a texture set.
        EXPECT_EQ(layout->texCoordSets > 0 ? layout->texCoords[0] : none, c.tex);
    }
    // The third format has the last-beta flag but no beta for it to apply to.
    for (std::uint32_t bad : {0u, 0x001u | D3DFVF_XYZ, D3DFVF_XYZ | D3DFVF_LASTBETA_UBYTE4, 0x900u | D3DFVF_XYZ}) {
        EXPECT_FALSE(VertexLayout::fromFVF(bad).has_value()) << bad;
    }
}

TEST(Mesh, CreationNeedsFacesVerticesAndWideIndicesForLargeMeshes)
{
    Mesh* mesh = nullptr;
    EXPECT_EQ(createMeshFVF(0, 3, 0, D3DFVF_XYZ, nullptr, &mesh), plat::INVALID_CALL);
    EXPECT_EQ(createMeshFVF(1, 0, 0, D3DFVF_XYZ, nullptr, &mesh), plat::INVALID_CALL);
    // A 16-bit index reaches 65535 at most, so 70000 vertices need the 32-bit option.
    EXPECT_EQ(createMeshFVF(1, 70000, 0, D3DFVF_XYZ, nullptr, &mesh), plat::INVALID_CALL);
    EXPECT_EQ(createMeshFVF(1, 3, 0, 0x001, nullptr, &mesh), plat::INVALID_CALL);
    EXPECT_EQ(mesh, nullptr);
    ASSERT_EQ(createMeshFVF(1, 70000, D3DXMESH_32BIT, D3DFVF_XYZ, nullptr, &mesh), plat::OK);
    EXPECT_EQ(mesh->setIndex(0, 69999), plat::OK);
    EXPECT_EQ(mesh->indexData()[0], 69999u);
    // Index values are checked against the vertex count: 69999 is the last vertex, 70000 one too
    // many. Positions are checked too: one face has corners 0 to 2, so 3 is refused.
    EXPECT_EQ(mesh->setIndex(0, 70000), plat::INVALID_CALL);
    EXPECT_EQ(mesh->setIndex(3, 0), plat::INVALID_CALL);
    mesh->release();
}

TEST(Mesh, CloneChangesTheFormatAndKeepsEverythingElse)
{
    Mesh* source = makeMesh(D3DFVF_XYZ | D3DFVF_TEX1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3},
                            D3DXMESH_MANAGED);
    writeFloat(source->vertex(3) + source->layout().texCoords[0], 0.75f);
    source->attributeData()[1] = 4;
    source->rebuildAttributeTable();

    Mesh* clone = nullptr;
    ASSERT_EQ(source->cloneMeshFVF(source->getOptions(), source->getFVF() | D3DFVF_NORMAL, nullptr, &clone), plat::OK);
    EXPECT_EQ(clone->getFVF(), D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1);
    EXPECT_EQ(clone->getOptions(), D3DXMESH_MANAGED);
    ASSERT_EQ(clone->getNumVertices(), 4u);
    expectNear(clone->position(3), {1, 1, 0});
    // Cloning adds room for normals but does not compute them; they start at zero.
    expectNear(readVector3(clone->vertex(3) + clone->layout().normal), {0, 0, 0});
    // The texture pair moves from offset 12 to 24 when the normal is put before it, so the value
    // must be read through the clone's own layout.
    EXPECT_EQ(readFloat(clone->vertex(3) + clone->layout().texCoords[0]), 0.75f);
    EXPECT_EQ(clone->indexData()[5], 3u);
    EXPECT_EQ(clone->attributeData()[1], 4u);
    ASSERT_EQ(clone->getAttributeTable().size(), 2u);
    EXPECT_EQ(clone->getAttributeTable()[1].AttribId, 4u);
    clone->release();
    source->release();
}

TEST(ComputeNormals, AMeshLoadedWithoutNormalsGetsThemThroughACloneAsTheModelDoes)
{
    // A roof of two slopes meeting at the ridge x = 0: ridge vertices share
    // both slopes, the eaves one each; clockwise faces point up.
    const std::string file = std::string(xtest::TEXT_HEADER) +
                             "Mesh Roof { 6; -1.0;0.0;0.0;, 0.0;1.0;0.0;, 0.0;1.0;1.0;, -1.0;0.0;1.0;, 1.0;0.0;0.0;,"
                             " 1.0;0.0;1.0;; 4; 3;0,3,2;, 3;0,2,1;, 3;4,1,2;, 3;4,2,5;; }\n";
    xtest::LoadedModel loaded;
    ASSERT_EQ(loaded.load(file), plat::OK);
    Mesh* mesh = loaded.root->pMeshContainer->MeshData.pMesh;
    ASSERT_EQ(mesh->layout().normal, VertexLayout::NONE);
    // The format has no place for normals, so the call refuses rather than changing the mesh. A
    // clone with the normal flag comes first.
    EXPECT_EQ(computeNormals(mesh, nullptr), plat::INVALID_CALL);

    Mesh* lit = nullptr;
    ASSERT_EQ(mesh->cloneMeshFVF(mesh->getOptions(), mesh->getFVF() | D3DFVF_NORMAL, nullptr, &lit), plat::OK);
    ASSERT_EQ(computeNormals(lit, nullptr), plat::OK);
    const float s = std::sqrt(0.5f);
    auto normal = [&](std::uint32_t v) { return readVector3(lit->vertex(v) + lit->layout().normal); };
    expectNear(normal(0), {-s, s, 0});
    expectNear(normal(3), {-s, s, 0});
    expectNear(normal(5), {s, s, 0});
    // Vertex 1 has one right angle on each slope, so the x parts of the two face normals cancel
    // and only the upward part is left.
    expectNear(normal(1), {0, 1, 0});  // both slopes meet at equal angles
    lit->release();
}

TEST(ComputeNormals, FacesCountByTheirAngleAtTheVertex)
{
    // Vertex 0 is a corner of a face in z = 0 with 90 degrees there and of a
    // face in x = 0 with 45 degrees there.
    Mesh* mesh = makeMesh(D3DFVF_XYZ | D3DFVF_NORMAL, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}},
                          {0, 1, 2, 0, 4, 1});
    ASSERT_EQ(computeNormals(mesh, nullptr), plat::OK);
    // Face normals: (0,0,-1) for the first, (-1,0,0) for the second.
    const float a = 90.0f, b = 45.0f, length = std::sqrt(a * a + b * b);
    expectNear(readVector3(mesh->vertex(0) + mesh->layout().normal), {-b / length, 0, -a / length});
    expectNear(readVector3(mesh->vertex(2) + mesh->layout().normal), {0, 0, -1});
    expectNear(readVector3(mesh->vertex(3) + mesh->layout().normal), {0, 0, 0});  // used by no face
    mesh->release();
}

TEST(Mesh, AdjacencyJoinsFacesByEdgesWhoseEndsMeetWithinEpsilon)
{
    // Two triangles with their own copies of the shared edge, one of them a
    // hair away.
    Mesh* mesh = makeMesh(D3DFVF_XYZ, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0.001f, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                          {0, 1, 2, 3, 4, 5});
    const std::uint32_t none = 0xffffffffu;
    std::vector<std::uint32_t> adjacency(6);
    // Vertices 2 and 5 coincide exactly, but 1 and 3 are 0.001 apart. One shared end is not enough
    // to join an edge.
    ASSERT_EQ(mesh->generateAdjacency(0.0f, adjacency.data()), plat::OK);
    EXPECT_EQ(adjacency, (std::vector<std::uint32_t>{none, none, none, none, none, none}));
    ASSERT_EQ(mesh->generateAdjacency(0.01f, adjacency.data()), plat::OK);
    // There are three entries per face, one for each edge from a corner to the next. Edge 1 of
    // face 0 runs from vertex 1 to 2 and meets edge 2 of face 1, from 5 to 3, so entry 1 names
    // face 1 and entry 5 names face 0.
    EXPECT_EQ(adjacency, (std::vector<std::uint32_t>{none, 1, none, none, none, 0}));
    mesh->release();
}
