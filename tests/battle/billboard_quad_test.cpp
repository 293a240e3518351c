// Pooled quads: what they take from their template board, the state forced
// at every draw, and how facing the camera differs from a fixed quad.
#include "battle/billboard_quad.h"

#include <gtest/gtest.h>

#include "fake_graphics.h"
#include "media/graphics/board.h"
#include "media/graphics/camera.h"
#include "media/graphics/initial_device_states.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/fake/temp_dir.h"
#include "platform/gfxx/matrix_math.h"
#include "tga_bytes.h"

using plat::gfx::Matrix;

namespace {

// Each test starts inside an open scene with a white texture loaded. The base class is constructed
// first, so device() is ready when camera and image are initialised. The camera looks along the x
// axis, so that facing it really turns a quad.
class BillboardQuadTest : public FakeGraphicsTest {
protected:
    BillboardQuadTest() : camera(device()), image(device())
    {
        files.write("spark.tga", tgaBytes(solidPicture(32, 32, 0xFFFFFFFF)));
        image.load(files.file("spark.tga").c_str(), 0, 0, 0, 0, 0);
        camera.setLookAt(10, 0, 0, 0, 0, 0, 0, 1, 0);
        setInitialDeviceStates(graphics.get());
        device()->beginScene();
    }
    // The way every pool of the game sets its quads up.
    void configure(BillboardQuad& quad, Board& board)
    {
        quad.attach(&board);
        setUnlitAdditive(quad);
    }
    // Setting up also leaves log entries and records, so tests call this just before the draws
    // they want to count.
    void forget()
    {
        host.log().clear();
        host.gfx().clearRecords();
    }
    const std::vector<plat::fake::DrawRecord>& draws() { return host.gfx().draws(); }

    plat::fake::TempDir files;
    Camera camera;
    ::Texture image;
};

// Compares with a small tolerance because the expected matrices come from float products; a
// failure prints the row and column.
void expectMatrixNear(const Matrix& a, const Matrix& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-5f) << r << "," << c;
}

}  // namespace

TEST_F(BillboardQuadTest, ResetLeavesAnOpaqueWhiteQuadWithoutTemplate)
{
    BillboardQuad quad;
    // Two fields are made dirty first, so the checks below show that reset writes them rather than
    // finding initial values.
    quad.inUse = 1;
    quad.material.diffuse.a = 0.25f;
    quad.reset();
    EXPECT_EQ(quad.templateBoard, nullptr);
    EXPECT_EQ(quad.inUse, 0);
    EXPECT_EQ(quad.material.diffuse, (plat::gfx::ColorValue{1, 1, 1, 1}));
    EXPECT_EQ(quad.material.ambient, (plat::gfx::ColorValue{1, 1, 1, 1}));
    EXPECT_EQ(quad.material.highlight, (plat::gfx::ColorValue{0, 0, 0, 0}));
    EXPECT_EQ(quad.material.emissive, (plat::gfx::ColorValue{0, 0, 0, 0}));
    EXPECT_EQ(quad.material.power, 0.0f);
    forget();
    // Without a template there is nothing to draw from: draw returns 0 and issues no call.
    EXPECT_EQ(quad.draw(), 0);
    EXPECT_TRUE(draws().empty());
}

TEST_F(BillboardQuadTest, EveryDrawForcesLightingWithTheMaterialAsColourSourceAndAddsToTheFrame)
{
    TextureRegion region(&image, 0, 0, 32, 32);
    Board board(device(), &camera, &region, 0.5f, 0.5f);
    BillboardQuad faint, strong;
    configure(faint, board);
    configure(strong, board);
    EXPECT_EQ(faint.getCamera(), &camera);
    // Both quads share one board but each has its own material. The 0.25 set here must reach the
    // first draw only, and the second must still go out with 1.0.
    faint.material.diffuse.a = 0.25f;
    forget();
    faint.draw();
    strong.draw();
    ASSERT_EQ(draws().size(), 2u);
    for (const auto& d : draws()) {
        // With lighting on and the material as source, alpha comes from the diffuse material.
        // Blending SRCALPHA with ONE then scales the quad by that alpha and adds it to the frame,
        // so 0.25 adds a quarter of the texture's colour.
        EXPECT_TRUE(d.state.lighting);
        EXPECT_FALSE(d.state.light0Enabled);
        EXPECT_EQ(d.state.ambientSource, plat::gfx::D3DMCS_MATERIAL);
        EXPECT_EQ(d.state.diffuseSource, plat::gfx::D3DMCS_MATERIAL);
        EXPECT_EQ(d.state.highlightSource, plat::gfx::D3DMCS_MATERIAL);
        EXPECT_EQ(d.state.emissiveSource, plat::gfx::D3DMCS_MATERIAL);
        EXPECT_TRUE(d.state.alphaBlend);
        EXPECT_EQ(d.state.srcBlend, plat::gfx::D3DBLEND_SRCALPHA);
        EXPECT_EQ(d.state.destBlend, plat::gfx::D3DBLEND_ONE);
        EXPECT_EQ(d.state.texture, image.getTexture());
        EXPECT_EQ(d.primitiveType, plat::gfx::D3DPT_TRIANGLEFAN);
        // A fan of two triangles covers the four corners of the quad.
        EXPECT_EQ(d.primitiveCount, 2u);
    }
    EXPECT_FLOAT_EQ(draws()[0].state.material.diffuse.a, 0.25f);
    EXPECT_FLOAT_EQ(draws()[1].state.material.diffuse.a, 1.0f);
    // The quad owns no buffer: it draws the template's.
    const auto stream = host.log().named("SetStreamSource");
    // Two draws give two calls: each draw binds the buffer itself and does not rely on what the
    // previous one left set.
    ASSERT_EQ(stream.size(), 2u);
    EXPECT_EQ(intArg(stream[0], 3), 24);
}

TEST_F(BillboardQuadTest, AFacingQuadTurnsWithTheCameraAndAFixedOneKeepsItsOwnRotation)
{
    TextureRegion region(&image, 0, 0, 32, 32);
    Board board(device(), &camera, &region, 0.5f, 0.5f);
    BillboardQuad quad;
    configure(quad, board);
    quad.rotateX(90, 1);
    quad.setUniformScale(2);
    quad.setPosition(1, 2, 3);

    Matrix rotation, scale, translation, facing, expected;
    // The expected matrix is built from the quad's own rotation, so this test pins how the parts
    // are combined and not how rotateX computes its angle.
    quad.getRotationMatrix(&rotation);
    plat::gfxx::matrixScaling(&scale, 2, 2, 2);
    plat::gfxx::matrixTranslation(&translation, 1, 2, 3);
    camera.getBillboardMatrix(&facing);

    // The switch sits on the template and is read at draw time. Changing it after the quad was
    // attached still takes effect, for this quad and any other on the same board.
    board.setBillboard(1);
    forget();
    quad.draw();
    // Matrices apply from left to right: the quad's own rotation, then the turn towards the
    // camera, then scale, then translation. Translation has to come last, or the position (1, 2,
    // 3) would be rotated and scaled too.
    plat::gfxx::matrixMultiply(&expected, &rotation, &facing);
    // expected is both the output and the left operand here, so matrixMultiply has to cope with
    // its result overlapping an input.
    plat::gfxx::matrixMultiply(&expected, &expected, &scale);
    plat::gfxx::matrixMultiply(&expected, &expected, &translation);
    ASSERT_EQ(draws().size(), 1u);
    expectMatrixNear(draws()[0].state.world, expected);

    board.setBillboard(0);
    forget();
    quad.draw();
    // The fixed quad leaves out the facing matrix. A uniform scale commutes with a rotation, so
    // this check would also pass with those two swapped; only the translation's place is pinned.
    plat::gfxx::matrixMultiply(&expected, &scale, &rotation);
    plat::gfxx::matrixMultiply(&expected, &expected, &translation);
    ASSERT_EQ(draws().size(), 1u);
    expectMatrixNear(draws()[0].state.world, expected);
}
