/*
 * Draws a small mesh on a fake device and inspects the recorded draws and the log of device calls.
 * The fixture fills the mesh, builds its attribute table, opens a scene and then clears the log,
 * so counts start from zero in each test. Device buffers are created at the first draw, not with
 * the mesh, and later edits reach them without new ones.
 */
#include <gtest/gtest.h>

#include "../gfx/fake_device_fixture.h"
#include "platform/gfx/device_constants.h"
#include "platform/gfxx/mesh.h"
#include "platform/gfxx/vertex_copy.h"

using namespace plat::gfxx;

namespace {

// Four triangles in a row along x; faces 0 and 3 have attribute 1, faces 1
// and 2 attribute 0, so subset 1 is two runs.
class MeshDrawTest : public FakeDeviceTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(createMeshFVF(4, 6, D3DXMESH_MANAGED, D3DFVF_XYZ, device, &mesh), plat::OK);
        // Vertex v sits at x = v, so the x values of a draw read as vertex numbers.
        for (std::uint32_t v = 0; v < 6; ++v) writeVector3(mesh->vertex(v), {static_cast<float>(v), 0.0f, 0.0f});
        const std::uint32_t indices[12] = {0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5};
        for (std::uint32_t i = 0; i < 12; ++i) mesh->setIndex(i, indices[i]);
        const std::uint32_t attributes[4] = {1, 0, 0, 1};
        for (std::uint32_t f = 0; f < 4; ++f) mesh->attributeData()[f] = attributes[f];
        // `drawSubset` finds its runs in this table, so it is built after the attributes are set.
        mesh->rebuildAttributeTable();
        device->beginScene();
        host.log().clear();
    }
    void TearDown() override { mesh->release(); }

    // Follows each recorded index to its vertex, so wrong indices and wrong vertex data both show
    // up. `at` throws on an index outside the recorded vertices.
    std::vector<float> drawnX(std::size_t draw)
    {
        std::vector<float> xs;
        const auto& d = draws().at(draw);
        for (std::uint32_t i : d.indices) xs.push_back(d.vertices.at(i).position.x);
        return xs;
    }

    Mesh* mesh = nullptr;
};

}  // namespace

TEST_F(MeshDrawTest, ASubsetDrawsEachOfItsRunsAsAnIndexedTriangleList)
{
    ASSERT_EQ(mesh->drawSubset(1), plat::OK);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(drawnX(0), (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(drawnX(1), (std::vector<float>{3, 4, 5}));
    EXPECT_EQ(draws()[0].primitiveType, plat::gfx::D3DPT_TRIANGLELIST);

    ASSERT_EQ(mesh->drawSubset(0), plat::OK);
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_EQ(draws()[2].primitiveCount, 2u);
    EXPECT_EQ(drawnX(2), (std::vector<float>{1, 2, 3, 2, 3, 4}));

    EXPECT_EQ(mesh->drawSubset(7), plat::OK);  // no such faces
    EXPECT_EQ(draws().size(), 3u);
    EXPECT_EQ(host.log().count("DrawIndexedPrimitive"), 3u);
    // The count matches the three draws, not the two subset calls that drew something.
    EXPECT_EQ(host.log().count("SetStreamSource"), 3u);
}

TEST_F(MeshDrawTest, TheDeviceCopyIsMadeOnceAndRefreshedAfterAChange)
{
    mesh->drawSubset(0);
    mesh->drawSubset(1);
    EXPECT_EQ(host.log().count("CreateVertexBuffer"), 1u);
    EXPECT_EQ(host.log().count("CreateIndexBuffer"), 1u);

    writeVector3(mesh->vertex(1), {10.0f, 0.0f, 0.0f});
    // Index 3 is the first corner of face 1, so subset 0 now starts with vertex 5. Moving vertex 1
    // to x = 10 shows in face 0, the first of subset 1's two draws.
    mesh->setIndex(3, 5);
    mesh->drawSubset(0);
    EXPECT_EQ(drawnX(draws().size() - 1), (std::vector<float>{5, 2, 3, 2, 3, 4}));
    mesh->drawSubset(1);
    EXPECT_EQ(drawnX(draws().size() - 2), (std::vector<float>{0, 10, 2}));
    EXPECT_EQ(host.log().count("CreateVertexBuffer"), 1u);
}

TEST_F(MeshDrawTest, AMeshWithoutDeviceOrBuffersDrawsNothing)
{
    Mesh* loose = nullptr;
    ASSERT_EQ(createMeshFVF(1, 3, 0, D3DFVF_XYZ, nullptr, &loose), plat::OK);
    EXPECT_EQ(loose->drawSubset(0), plat::INVALID_CALL);
    loose->release();

    // The fault hits one creation only. The failed draw must not leave the mesh marked as ready,
    // or the retry would have no index buffer.
    host.faults().failOnce("CreateIndexBuffer");
    EXPECT_EQ(mesh->drawSubset(0), plat::FAIL);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(mesh->drawSubset(0), plat::OK);  // tried again at the next draw
    EXPECT_EQ(draws().size(), 1u);
}
