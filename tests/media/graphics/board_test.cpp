// Boards: the quad cut from a region, its failures, and how it is drawn
// fixed or facing the camera.
#include "media/graphics/board.h"

#include <gtest/gtest.h>

#include "fake_graphics.h"
#include "media/graphics/board_vertex.h"
#include "media/graphics/camera.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/fake/temp_dir.h"
#include "platform/gfxx/matrix_math.h"
#include "tga_bytes.h"

using plat::gfx::Matrix;

namespace {

class BoardTest : public FakeGraphicsTest {
protected:
    // The picture is 256 x 256, the size by which the expected texture coordinates are divided.
    // Setup ends with forget() so that its own calls do not appear in what a test reads.
    BoardTest() : camera(device()), image(device())
    {
        files.write("sheet.tga", tgaBytes(solidPicture(256, 256, 0xFFFFFFFF)));
        image.load(files.file("sheet.tga").c_str(), 0, 0, 0, 0, 0);
        camera.setLookAt(0, 0, -10, 0, 0, 0, 0, 1, 0);
        device()->beginScene();
        forget();
    }
    void forget()
    {
        host.log().clear();
        host.gfx().clearRecords();
    }
    const std::vector<plat::fake::DrawRecord>& draws() { return host.gfx().draws(); }

    // Declared first, so the folder is destroyed only after the texture loaded from it.
    plat::fake::TempDir files;
    Camera camera;
    ::Texture image;
};

struct Corner {
    float x, y, u, v;
};

}  // namespace

TEST_F(BoardTest, TheQuadHasItsLongerSideOneUnitAndItsOriginAtTheAnchor)
{
    // For the 64 x 128 region the longer side becomes 1 and the shorter 0.5, so with the anchor in
    // the middle x runs from -0.25 to 0.25 and y from -0.5 to 0.5. The texture spans u from 64 /
    // 256 = 0.25 to 128 / 256 = 0.5 and v from 0.125 to 0.625. The corners with the smaller x take
    // the larger u, and the lower corners take the larger v.
    struct Case {
        std::int32_t w, h;
        float anchorX, anchorY;
        Corner corners[4];
    };
    // Region (64, 32) of the 256 x 256 image: u from 0.25, v from 0.125.
    const Case cases[] = {
        {64, 128, 0.5f, 0.5f, {{-0.25f, -0.5f, 0.5f, 0.625f}, {0.25f, -0.5f, 0.25f, 0.625f}, {0.25f, 0.5f, 0.25f, 0.125f}, {-0.25f, 0.5f, 0.5f, 0.125f}}},
        {128, 64, 0.5f, 0.0f, {{-0.5f, 0.0f, 0.75f, 0.375f}, {0.5f, 0.0f, 0.25f, 0.375f}, {0.5f, 0.5f, 0.25f, 0.125f}, {-0.5f, 0.5f, 0.75f, 0.125f}}},
        {128, 128, 0.0f, 0.0f, {{0.0f, 0.0f, 0.75f, 0.625f}, {1.0f, 0.0f, 0.25f, 0.625f}, {1.0f, 1.0f, 0.25f, 0.125f}, {0.0f, 1.0f, 0.75f, 0.125f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        TextureRegion region(&image, 64, 32, c.w, c.h);
        Board board(device(), &camera, &region, c.anchorX, c.anchorY);
        forget();
        EXPECT_EQ(board.draw(), 0);
        ASSERT_EQ(draws().size(), 1u);
        const auto& d = draws()[0];
        EXPECT_EQ(d.state.fvf, BOARD_FVF);
        EXPECT_EQ(d.primitiveType, plat::gfx::D3DPT_TRIANGLEFAN);
        EXPECT_EQ(d.state.texture, image.getTexture());
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(d.vertices[i].position.x, c.corners[i].x);
            EXPECT_FLOAT_EQ(d.vertices[i].position.y, c.corners[i].y);
            EXPECT_EQ(d.vertices[i].position.z, 0.0f);
            EXPECT_FLOAT_EQ(d.vertices[i].u, c.corners[i].u);
            EXPECT_FLOAT_EQ(d.vertices[i].v, c.corners[i].v);
            EXPECT_EQ(d.vertices[i].diffuse, 0xFFFFFFFFu);
        }
    }
}

TEST_F(BoardTest, CreateSendsTheLightOffAndDrawSendsItsCallsInOrder)
{
    TextureRegion region(&image, 0, 0, 32, 32);
    Board board(device(), &camera, &region, 0.5f, 0.5f);
    const std::vector<std::string> made = host.log().names();
    EXPECT_EQ(made.front(), "LightEnable");
    EXPECT_EQ(made.back(), "SetRenderState");
    EXPECT_EQ(host.log().calls().back().args, (std::vector<plat::fake::Value>{std::int64_t{plat::gfx::D3DRS_LIGHTING}, std::int64_t{0}}));

    board.light.setLightingEnabled(0);
    forget();
    board.draw();
    EXPECT_EQ(host.log().names(),
              (std::vector<std::string>{"SetTransform", "SetTexture", "SetStreamSource", "SetFVF", "SetRenderState",
                                        "LightEnable", "SetRenderState", "DrawPrimitive"}));
    const auto stream = host.log().named("SetStreamSource").at(0);
    // A vertex takes 24 bytes: three floats of position, a 4-byte colour and two floats of texture
    // coordinates. The four corners make a fan of two triangles.
    EXPECT_EQ(intArg(stream, 3), 24);
    EXPECT_EQ(intArg(host.log().named("DrawPrimitive").at(0), 2), 2);
    // The blend state turned blending off after the light.
    EXPECT_EQ(intArg(host.log().calls()[6], 0), plat::gfx::D3DRS_ALPHABLENDENABLE);
}

TEST_F(BoardTest, FailedCreatesReportTheirStepAndSuchBoardsDrawNothing)
{
    TextureRegion region(&image, 0, 0, 32, 32);
    Board board(device(), &camera, &region, 0.5f, 0.5f);
    struct Case {
        const char* fault;
        bool nullRegion, nullDevice, nullCamera;
        int result;
    };
    // The rows follow the order of the checks: with everything null the region is reported first,
    // then the device, then the camera. Only after that are the buffer and its lock tried, and
    // these need an injected fault to fail.
    const Case cases[] = {
        {"", true, true, true, -1},
        {"", false, true, true, -2},
        {"", false, false, true, -10},
        {"CreateVertexBuffer", false, false, false, -3},
        {"VertexBuffer.Lock", false, false, false, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The fault strikes once, so it does not carry over into the next row or the successful
        // create after the loop.
        if (*c.fault != '\0') host.faults().failOnce(c.fault);
        EXPECT_EQ(board.create(c.nullDevice ? nullptr : device(), c.nullCamera ? nullptr : &camera,
                               c.nullRegion ? nullptr : &region, 0.5f, 0.5f),
                  c.result);
        forget();
        board.setBillboard(1);
        // draw returns 0 even when there is nothing to draw.
        EXPECT_EQ(board.draw(), 0);
        board.setBillboard(0);
        board.draw();
        // After a failed lock the vertex buffer already exists, so both draws go through; after
        // the other failures neither does.
        EXPECT_EQ(host.log().count("DrawPrimitive"), c.result == -4 ? 2u : 0u);
    }
    EXPECT_EQ(board.create(device(), &camera, &region, 0.5f, 0.5f), 0);
    board.release();
    EXPECT_EQ(board.vertexBuffer, nullptr);
    forget();
    board.draw();
    EXPECT_TRUE(draws().empty());
}

TEST_F(BoardTest, ABillboardTurnsByItsRotationThenFacesTheCameraThenScalesAndMoves)
{
    TextureRegion region(&image, 0, 0, 32, 32);
    Board board(device(), &camera, &region, 0.5f, 0.5f);
    // Moving the camera off the z axis makes the facing matrix a real turn, so that a missing
    // factor or a wrong order would show.
    camera.setLookAt(10, 5, -10, 0, 0, 0, 0, 1, 0);
    board.rotateZ(30, 1);
    board.setScale(2, 3, 1);
    board.setPosition(1, 2, 3);
    Matrix turn, facing, expected;
    board.getRotationMatrix(&turn);
    camera.getBillboardMatrix(&facing);
    // The product is turn, facing, scale, translation, from left to right, built up in expected,
    // which serves as input and output at once. The order matters because the scale is uneven.
    plat::gfxx::matrixMultiply(&expected, &turn, &facing);
    plat::gfxx::matrixMultiply(&expected, &expected, &board.getScaleMatrix());
    plat::gfxx::matrixMultiply(&expected, &expected, &board.getTranslationMatrix());

    forget();
    board.setBillboard(1);
    board.draw();
    board.drawStill();
    board.setBillboard(0);
    board.draw();
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_EQ(draws()[0].state.world, expected);
    // drawStill uses the same world matrix as draw here; with the billboard off, the board's own
    // world matrix is used instead.
    EXPECT_EQ(draws()[1].state.world, expected);
    EXPECT_EQ(draws()[2].state.world, board.worldMatrix());

    board.setRotationEnabled(0);
    board.setBillboard(1);
    forget();
    board.draw();
    // With rotation off the turn set above drops out of the product, while the board still faces
    // the camera.
    plat::gfxx::matrixMultiply(&expected, &facing, &board.getScaleMatrix());
    plat::gfxx::matrixMultiply(&expected, &expected, &board.getTranslationMatrix());
    EXPECT_EQ(draws()[0].state.world, expected);
}

TEST_F(BoardTest, AnotherRegionChangesTheTextureButNotTheQuad)
{
    TextureRegion region(&image, 0, 0, 64, 128);
    Board board(device(), &camera, &region, 0.5f, 0.5f);
    files.write("other.tga", tgaBytes(solidPicture(64, 64, 0xFF00FF00)));
    ::Texture other(device());
    other.load(files.file("other.tga").c_str(), 0, 0, 0, 0, 0);
    // Built from this region the quad would be 1 wide and 0.25 high, with vertex 2 at (0.5,
    // 0.125). The values checked below are still those of the 64 x 128 region: (0.25, 0.5), and v
    // = 128 / 256 = 0.5 rather than 16 / 64 = 0.25.
    TextureRegion wide(&other, 0, 0, 64, 16);
    EXPECT_EQ(board.setRegion(nullptr), -1);
    ASSERT_EQ(board.setRegion(&wide), 0);
    forget();
    board.draw();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].state.texture, other.getTexture());
    EXPECT_FLOAT_EQ(draws()[0].vertices[2].position.x, 0.25f);
    EXPECT_FLOAT_EQ(draws()[0].vertices[2].position.y, 0.5f);
    EXPECT_FLOAT_EQ(draws()[0].vertices[0].v, 0.5f);
}
