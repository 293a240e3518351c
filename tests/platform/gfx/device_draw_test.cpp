/*
 * Checks what the device records for a draw or a clear, and which calls it refuses. A test sets
 * the stream, vertex format and states, opens a scene and draws; the host then holds a record with
 * the state and vertices of that moment. Refused calls must leave no record, so many tests end by
 * counting them. Indexed draws, vertex blending on the CPU, clears cut to the viewport and frame
 * numbers are checked through the same records.
 */
#include <gtest/gtest.h>

#include "fake_device_fixture.h"
#include "platform/gfx/fvf.h"

using namespace plat::gfx;

namespace {

// Position, colour and one texture coordinate pair take 12 + 4 + 8 = 24 bytes, the stride used in
// the tables below.
constexpr std::uint32_t BOARD_FVF = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Each corner has its own colour, so a test can tell which vertex a draw read.
const std::vector<BoardVertex> QUAD = {
    {-0.5f, -0.5f, 0.0f, 0xFFFF0000, 1.0f, 1.0f},
    {0.5f, -0.5f, 0.0f, 0xFF00FF00, 0.0f, 1.0f},
    {0.5f, 0.5f, 0.0f, 0xFF0000FF, 0.0f, 0.0f},
    {-0.5f, 0.5f, 0.0f, 0x80FFFFFF, 1.0f, 0.0f},
};

Matrix translation(float x, float y, float z)
{
    Matrix m = Matrix::identity();
    // Direct3D multiplies row vectors from the left, so the offset sits in the fourth row, not the
    // fourth column.
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

Matrix scaling(float s)
{
    Matrix m = Matrix::identity();
    m.m[0][0] = m.m[1][1] = m.m[2][2] = s;
    return m;
}

class DeviceDrawTest : public FakeDeviceTest {
protected:
    // Leaves the scene open, because a draw outside one is refused. Tests that go on to present
    // close it themselves.
    void useQuad()
    {
        device->setStreamSource(0, buffer(QUAD, BOARD_FVF), 0, sizeof(BoardVertex));
        device->setFVF(BOARD_FVF);
        device->beginScene();
    }
};

}  // namespace

TEST_F(DeviceDrawTest, ABoardQuadIsDrawnWithTheStateOfTheMomentAndItsVertices)
{
    useQuad();
    Texture* texture = nullptr;
    device->createTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
    owned.push_back(texture);
    const Matrix world = translation(1.0f, 2.0f, 3.0f);
    device->setTransform(D3DTS_WORLD, &world);
    device->setTexture(0, texture);
    device->setRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->setRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    device->setRenderState(D3DRS_FOGENABLE, 1);
    // Render states are 32-bit integers, so a float is passed as its bit pattern; the draw record
    // gives it back as a float.
    device->setRenderState(D3DRS_FOGSTART, floatBits(10.0f));
    device->setRenderState(D3DRS_FOGEND, floatBits(500.0f));
    device->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);

    ASSERT_EQ(device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), D3D_OK);
    // Changes after the draw do not reach it.
    device->setRenderState(D3DRS_ALPHABLENDENABLE, 0);
    ASSERT_EQ(draws().size(), 1u);
    const auto& d = draws()[0];
    EXPECT_EQ(d.primitiveType, D3DPT_TRIANGLEFAN);
    EXPECT_EQ(d.primitiveCount, 2u);
    EXPECT_EQ(d.frame, 0u);
    EXPECT_EQ(host.log().calls().at(d.callIndex).name, "DrawPrimitive");
    EXPECT_EQ(d.state.world, world);
    EXPECT_EQ(d.state.texture, texture);
    EXPECT_TRUE(d.state.alphaBlend);
    EXPECT_EQ(d.state.destBlend, D3DBLEND_ONE);
    EXPECT_TRUE(d.state.fog);
    EXPECT_EQ(d.state.fogStart, 10.0f);
    EXPECT_EQ(d.state.fogEnd, 500.0f);
    EXPECT_EQ(d.state.cullMode, D3DCULL_NONE);
    // These two follow from the vertex format, not from a render state: BOARD_FVF has a colour but
    // no normal.
    EXPECT_TRUE(d.state.hasDiffuse);
    EXPECT_FALSE(d.state.hasNormals);
    EXPECT_FALSE(d.state.blendedOnCpu);
    // A fan of 2 triangles uses 2 + 2 = 4 vertices.
    ASSERT_EQ(d.vertices.size(), 4u);
    EXPECT_EQ(d.vertices[3].position, (Vector3{-0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(d.vertices[3].diffuse, 0x80FFFFFFu);
    EXPECT_EQ(d.vertices[0].u, 1.0f);
    EXPECT_EQ(d.vertices[2].v, 0.0f);
}

TEST_F(DeviceDrawTest, DrawsThatWouldReadWrongAreRefused)
{
    // Outside a scene.
    device->setStreamSource(0, buffer(QUAD, BOARD_FVF), 0, sizeof(BoardVertex));
    device->setFVF(BOARD_FVF);
    EXPECT_EQ(device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), D3DERR_INVALIDCALL);
    device->beginScene();
    // The buffer holds 4 vertices of 24 bytes. A fan of 2 from vertex 1 would need vertices 1 to
    // 4, and a list of 2 needs 6, so both would read past the end. A stride of 20 would make
    // 24-byte vertices overlap.
    const struct {
        const char* what;
        std::uint32_t fvf, stride, type, start, count;
    } cases[] = {
        {"one vertex past the end", BOARD_FVF, 24, D3DPT_TRIANGLEFAN, 1, 2},
        {"a list needs 6", BOARD_FVF, 24, D3DPT_TRIANGLELIST, 0, 2},
        {"stride below the format", BOARD_FVF, 20, D3DPT_TRIANGLEFAN, 0, 2},
        {"pre-transformed format", D3DFVF_XYZRHW | D3DFVF_DIFFUSE, 24, D3DPT_TRIANGLEFAN, 0, 2},
        {"no format", 0, 24, D3DPT_TRIANGLEFAN, 0, 2},
        {"no primitives", BOARD_FVF, 24, D3DPT_TRIANGLEFAN, 0, 0},
        {"unknown type", BOARD_FVF, 24, 9, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device->setFVF(c.fvf);
        // The buffer already bound is passed back in, so only the stride changes.
        device->setStreamSource(0, device->state().stream0, 0, c.stride);
        EXPECT_EQ(device->drawPrimitive(c.type, c.start, c.count), D3DERR_INVALIDCALL);
    }
    // The last row left a valid format and the stride is right, so the lack of a buffer is what
    // gets this draw refused.
    device->setStreamSource(0, nullptr, 0, 24);
    EXPECT_EQ(device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), D3DERR_INVALIDCALL);
    EXPECT_TRUE(draws().empty());
}

TEST_F(DeviceDrawTest, IndexedDrawsCheckEveryIndexAndReadOnlyWhatTheyReach)
{
    useQuad();
    IndexBuffer* indices = nullptr;
    // Twelve bytes hold six 16-bit indices, enough for two triangles. The last index is 4, one
    // past the quad's vertices 0 to 3.
    ASSERT_EQ(device->createIndexBuffer(12, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr), D3D_OK);
    owned.push_back(indices);
    const std::uint16_t list[6] = {1, 2, 3, 3, 2, 4};
    void* data = nullptr;
    indices->lock(0, 0, &data, 0);
    std::memcpy(data, list, sizeof list);
    indices->unlock();
    EXPECT_EQ(device->drawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 1), D3DERR_INVALIDCALL);  // no indices set
    device->setIndices(indices);

    // The numbers are base vertex, lowest index, vertex count, first index and primitive count.
    // Indices 1, 2, 3 fit the declared range, which starts at 1 and spans 3 vertices.
    ASSERT_EQ(device->drawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 1, 3, 0, 1), D3D_OK);
    ASSERT_EQ(draws().size(), 1u);
    // Only vertices 1 to 3 are copied into the record, so its indices are shifted down by 1 to
    // match the copy.
    EXPECT_EQ(draws()[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
    ASSERT_EQ(draws()[0].vertices.size(), 3u);
    EXPECT_EQ(draws()[0].vertices[0].diffuse, QUAD[1].diffuse);

    // A base of -1 turns indices 1, 2, 3 into vertices 0, 1, 2. The declared range would begin at
    // vertex -1, yet the draw passes, because the indices really used decide. With a base of -2,
    // index 1 lands on vertex -1 and the draw is refused.
    EXPECT_EQ(device->drawIndexedPrimitive(D3DPT_TRIANGLELIST, -1, 0, 4, 0, 1), D3D_OK);
    EXPECT_EQ(device->drawIndexedPrimitive(D3DPT_TRIANGLELIST, -2, 0, 4, 0, 1), D3DERR_INVALIDCALL);
    // Starting at 3 reads indices 3, 2, 4, and the 4 is outside the quad. Starting at 4 would need
    // entries 4 to 6 of a list that ends at 5.
    EXPECT_EQ(device->drawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 3, 1), D3DERR_INVALIDCALL);  // index 4
    EXPECT_EQ(device->drawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 4, 1), D3DERR_INVALIDCALL);  // past 6 indices
    EXPECT_EQ(draws().size(), 2u);
}

TEST_F(DeviceDrawTest, IndexedVertexBlendingCarriesVerticesIntoWorldSpace)
{
    // Must match the vertex format byte for byte: position 12, two weights 8, four index bytes 4
    // and normal 12, together 36. The index bytes take the place of the third blend value.
    struct SkinVertex {
        float x, y, z;
        float weight0, weight1;
        std::uint8_t indices[4];
        float nx, ny, nz;
    };
    constexpr std::uint32_t fvf = D3DFVF_XYZB3 | D3DFVF_LASTBETA_UBYTE4 | D3DFVF_NORMAL;
    ASSERT_EQ(fvfVertexSize(fvf), sizeof(SkinVertex));
    // Only two weights are stored; the third is what is left to 1, so 1 - 0.25 - 0.5 = 0.25 goes
    // to matrix 9. The fourth index is not used.
    const std::vector<SkinVertex> vertices = {{1.0f, 0.0f, 0.0f, 0.25f, 0.5f, {2, 7, 9, 0}, 0.0f, 1.0f, 0.0f}};
    device->setStreamSource(0, buffer(vertices, fvf), 0, sizeof(SkinVertex));
    device->setFVF(fvf);
    const Matrix two = translation(4.0f, 0.0f, 0.0f), seven = translation(0.0f, 8.0f, 0.0f), nine = scaling(2.0f);
    device->setTransform(D3DTS_WORLDMATRIX(2), &two);
    device->setTransform(D3DTS_WORLDMATRIX(7), &seven);
    device->setTransform(D3DTS_WORLDMATRIX(9), &nine);
    // Two weights blend three matrices, since the last weight is implied.
    device->setRenderState(D3DRS_VERTEXBLEND, D3DVBF_2WEIGHTS);
    device->setRenderState(D3DRS_INDEXEDVERTEXBLENDENABLE, 1);
    device->beginScene();
    ASSERT_EQ(device->drawPrimitive(D3DPT_POINTLIST, 0, 1), D3D_OK);

    const auto& d = draws().at(0);
    EXPECT_TRUE(d.state.blendedOnCpu);
    // 0.25 (5, 0, 0) + 0.5 (1, 8, 0) + 0.25 (2, 0, 0)
    EXPECT_FLOAT_EQ(d.vertices[0].position.x, 2.25f);
    EXPECT_FLOAT_EQ(d.vertices[0].position.y, 4.0f);
    EXPECT_FLOAT_EQ(d.vertices[0].position.z, 0.0f);
    // Normals take the transposed inverses: a scale by 2 halves them.
    EXPECT_FLOAT_EQ(d.vertices[0].normal.y, 0.25f + 0.5f + 0.125f);

    // Without the index switch the palette is entered from 0 in order.
    const Matrix zero = translation(0.0f, 0.0f, 10.0f);
    // D3DTS_WORLD is the palette's entry 0, so this fills the first matrix used when the index
    // switch is off.
    device->setTransform(D3DTS_WORLD, &zero);
    device->setRenderState(D3DRS_INDEXEDVERTEXBLENDENABLE, 0);
    device->setRenderState(D3DRS_VERTEXBLEND, D3DVBF_1WEIGHTS);
    ASSERT_EQ(device->drawPrimitive(D3DPT_POINTLIST, 0, 1), D3D_OK);
    // One weight blends entries 0 and 1 by 0.25 and 0.75. Entry 1 was not set and is still the
    // identity, so z gets a quarter of the 10 and x stays at 1.
    EXPECT_FLOAT_EQ(draws().at(1).vertices[0].position.z, 0.25f * 10.0f);
    EXPECT_FLOAT_EQ(draws().at(1).vertices[0].position.x, 1.0f);

    // No weights: one matrix, the first index.
    device->setRenderState(D3DRS_INDEXEDVERTEXBLENDENABLE, 1);
    device->setRenderState(D3DRS_VERTEXBLEND, D3DVBF_0WEIGHTS);
    ASSERT_EQ(device->drawPrimitive(D3DPT_POINTLIST, 0, 1), D3D_OK);
    // The first index is 2, whose matrix moves x by 4: 1 + 4 = 5.
    EXPECT_FLOAT_EQ(draws().at(2).vertices[0].position.x, 5.0f);

    // With blending off the vertex is recorded as it stands in the buffer, and x is 1 again.
    device->setRenderState(D3DRS_VERTEXBLEND, D3DVBF_DISABLE);
    ASSERT_EQ(device->drawPrimitive(D3DPT_POINTLIST, 0, 1), D3D_OK);
    EXPECT_FALSE(draws().at(3).state.blendedOnCpu);
    EXPECT_FLOAT_EQ(draws().at(3).vertices[0].position.x, 1.0f);
}

TEST_F(DeviceDrawTest, ClearCoversTheViewportOrTheRectanglesInsideIt)
{
    // A viewport is given as position and size, a Rect as its edges, so this one covers y from 300
    // to 600.
    const Viewport lower{0, 300, 800, 300, 0.0f, 1.0f};
    device->setViewport(&lower);
    EXPECT_EQ(device->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF808080, 1.0f, 0), D3D_OK);
    // The first rectangle is cut to the viewport, its top moving from 200 to 300. The second lies
    // wholly above it and leaves no record, so the two calls make two records.
    const plat::win::Rect rects[] = {{10, 200, 50, 400}, {0, 0, 100, 100}};
    EXPECT_EQ(device->clear(2, rects, D3DCLEAR_TARGET, 0, 1.0f, 0), D3D_OK);
    // A reference, not a copy, so the last size check would notice a record left by one of the
    // refused clears.
    const auto& clears = host.gfx().clears();
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(clears[0].area, (plat::win::Rect{0, 300, 800, 600}));
    EXPECT_EQ(clears[0].color, 0xFF808080u);
    EXPECT_EQ(clears[1].area, (plat::win::Rect{10, 300, 50, 400}));

    EXPECT_EQ(device->clear(0, nullptr, D3DCLEAR_STENCIL, 0, 1.0f, 0), D3DERR_INVALIDCALL);  // 16-bit depth only
    // A count of 1 without a rectangle list is refused, and so is the depth of 1.5 below, as depth
    // runs from 0 to 1.
    EXPECT_EQ(device->clear(1, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.5f, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(clears.size(), 2u);
}

TEST_F(DeviceDrawTest, PresentCountsFramesAndDrawsKnowTheirFrame)
{
    useQuad();
    device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
    device->endScene();
    EXPECT_EQ(device->present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    device->beginScene();
    device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
    // The first present ended frame 0, so the second draw belongs to frame 1.
    EXPECT_EQ(host.clock().presents(), 1u);
    EXPECT_EQ(host.gfx().drawsInFrame(1).size(), 1u);
    EXPECT_EQ(draws().back().frame, 1u);
    const plat::win::Rect part{0, 0, 10, 10};
    // Presenting only part of the picture is refused, and a refused present must not move the
    // frame count.
    EXPECT_EQ(device->present(&part, nullptr, nullptr, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(host.clock().presents(), 1u);
    EXPECT_EQ(device->presentCount(), 1u);
}

TEST_F(DeviceDrawTest, FaultsFailTheNamedCallOnly)
{
    useQuad();
    host.faults().failOnce("DrawPrimitive");
    EXPECT_EQ(device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), plat::FAIL);
    // The failed call leaves no record, and the fault is then spent, so the same draw works next
    // time.
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), D3D_OK);
    host.faults().failOnce("SetRenderState");
    EXPECT_EQ(device->setRenderState(D3DRS_LIGHTING, 0), plat::FAIL);
    // A failed call must not change the state: lighting is still at 1, where it was before.
    EXPECT_EQ(device->state().renderState(D3DRS_LIGHTING), 1u);
}
