/*
 * Pins down the state a fake device keeps and the references it holds. The tests send calls
 * through the device, then read the outcome from state() or count entries in the host's log. The
 * fixture gives each test its own device and a log emptied after that device was made, so the
 * expected counts cover the test's own calls alone. A test that releases the device early must
 * null the fixture's pointer, because the fixture's destructor releases whatever device is left.
 */
#include <gtest/gtest.h>

#include "fake_device_fixture.h"

using namespace plat::gfx;
using plat::Result;

TEST_F(FakeDeviceTest, ANewDeviceHasTheDefaultsTheGameReliesOn)
{
    const DeviceState& s = device->state();
    const std::pair<std::uint32_t, std::uint32_t> renderDefaults[] = {
        {D3DRS_ZENABLE, D3DZB_TRUE},
        {D3DRS_ZWRITEENABLE, 1},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
        {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_LIGHTING, 1},
        {D3DRS_FOGENABLE, 0},
        {D3DRS_FOGVERTEXMODE, D3DFOG_NONE},
        {D3DRS_FOGTABLEMODE, D3DFOG_NONE},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_COLORVERTEX, 1},
        {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
        {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL},
        {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
        {D3DRS_INDEXEDVERTEXBLENDENABLE, 0},
        {D3DRS_AMBIENT, 0},
    };
    for (const auto& [state, value] : renderDefaults) EXPECT_EQ(s.renderState(state), value) << state;
    // Render states are 32-bit words and fog distances travel in them as float bits, so this one
    // is read back as a float.
    EXPECT_EQ(s.renderStateFloat(D3DRS_FOGEND), 1.0f);
    EXPECT_EQ(s.stageStates[0][D3DTSS_COLOROP], D3DTOP_MODULATE);
    EXPECT_EQ(s.stageStates[0][D3DTSS_ALPHAOP], D3DTOP_SELECTARG1);
    EXPECT_EQ(s.stageStates[1][D3DTSS_COLOROP], D3DTOP_DISABLE);
    EXPECT_EQ(s.samplerStates[0][D3DSAMP_MIPFILTER], D3DTEXF_NONE);
    EXPECT_EQ(s.samplerStates[0][D3DSAMP_ADDRESSU], D3DTADDRESS_WRAP);
    EXPECT_EQ(s.samplerStates[0][D3DSAMP_ADDRESSV], D3DTADDRESS_WRAP);
    EXPECT_EQ(s.worldPalette[255], Matrix::identity());
    EXPECT_EQ(s.viewport, (Viewport{0, 0, 800, 600, 0.0f, 1.0f}));
    EXPECT_FALSE(s.light0Enabled);
}

TEST_F(FakeDeviceTest, OutOfRangeStatesAreRefusedAndChangeNothing)
{
    // A copy, not a reference, so the calls below can't change what the end of the test compares
    // with.
    const DeviceState before = device->state();
    const Matrix m = Matrix::identity();
    // 100 + 701 = 801, one pixel past the right edge of the 800-wide back buffer. The next
    // viewport fits, but its near depth lies above its far depth.
    Viewport tooWide{100, 0, 701, 600, 0.0f, 1.0f};
    Viewport badDepth{0, 0, 10, 10, 0.5f, 0.25f};
    Light light;
    light.type = D3DLIGHT_DIRECTIONAL;
    const Result results[] = {
        device->setRenderState(0, 1),
        device->setRenderState(RENDER_STATE_COUNT, 1),
        device->setTextureStageState(STAGE_COUNT, D3DTSS_COLOROP, 1),
        device->setTextureStageState(0, STAGE_STATE_COUNT, 1),
        device->setSamplerState(SAMPLER_COUNT, D3DSAMP_MINFILTER, 1),
        device->setTransform(D3DTS_WORLDMATRIX(256), &m),
        device->setTransform(16, &m),
        device->setTransform(D3DTS_VIEW, nullptr),
        device->setViewport(&tooWide),
        device->setViewport(&badDepth),
        device->setLight(1, &light),
        device->lightEnable(1, 1),
        device->setMaterial(nullptr),
        device->setTexture(STAGE_COUNT, nullptr),
        device->setStreamSource(1, nullptr, 0, 24),
    };
    for (const Result r : results) EXPECT_EQ(r, D3DERR_INVALIDCALL);
    EXPECT_EQ(device->state().renderStates, before.renderStates);
    EXPECT_EQ(device->state().viewport, before.viewport);
    // Refused calls are logged too: both bad setRenderState calls count, though neither stored a
    // value.
    EXPECT_EQ(host.log().count("SetRenderState"), 2u);
}

TEST_F(FakeDeviceTest, OneDirectionalLight)
{
    Light point;
    point.type = D3DLIGHT_POINT;
    // Index 0 is valid but a point light is not on offer, hence a different error from the one for
    // light 1. The refused light must leave no trace, as the defaults are expected below.
    EXPECT_EQ(device->setLight(0, &point), D3DERR_NOTAVAILABLE);
    // Switching on a light never set gives the default white light along +z.
    EXPECT_EQ(device->lightEnable(0, 1), D3D_OK);
    EXPECT_TRUE(device->state().light0Enabled);
    EXPECT_EQ(device->state().light0.direction, (Vector3{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(device->state().light0.diffuse, (ColorValue{1.0f, 1.0f, 1.0f, 0.0f}));
}

TEST_F(FakeDeviceTest, TheWorldMatrixIsPaletteEntryZero)
{
    Matrix m = Matrix::identity();
    // Row 3 holds the translation, so this matrix differs from the identity that the palette
    // starts with.
    m.m[3][0] = 5.0f;
    EXPECT_EQ(device->setTransform(D3DTS_WORLD, &m), D3D_OK);
    EXPECT_EQ(device->state().worldPalette[0], m);
    m.m[3][0] = 7.0f;
    EXPECT_EQ(device->setTransform(D3DTS_WORLDMATRIX(255), &m), D3D_OK);
    EXPECT_EQ(device->state().worldPalette[255], m);
}

TEST_F(FakeDeviceTest, SoftwareVertexProcessingFollowsTheDeviceKind)
{
    struct Case {
        std::uint32_t flags;
        Result toSoftware, toHardware;
    };
    const Case cases[] = {
        {D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3D_OK, D3DERR_INVALIDCALL},
        {D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL, D3D_OK},
        {D3DCREATE_MIXED_VERTEXPROCESSING, D3D_OK, D3D_OK},
    };
    for (const Case& c : cases) {
        PresentParameters p = windowedParameters(window);
        Device* made = nullptr;
        ASSERT_EQ(direct3D->createDevice(0, D3DDEVTYPE_HAL, window, c.flags, &p, &made), D3D_OK);
        EXPECT_EQ(made->setSoftwareVertexProcessing(1), c.toSoftware);
        // Read between the two switches: software and mixed devices now stand at software, while a
        // hardware device refused the request and stays false.
        EXPECT_EQ(made->state().softwareVertexProcessing, c.flags != D3DCREATE_HARDWARE_VERTEXPROCESSING);
        EXPECT_EQ(made->setSoftwareVertexProcessing(0), c.toHardware);
        made->release();
    }
}

TEST_F(FakeDeviceTest, BoundResourcesAreHeldUntilUnboundOrTheDeviceGoes)
{
    Texture* texture = nullptr;
    ASSERT_EQ(device->createTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    device->setTexture(0, texture);
    // The test gives up its own reference, so the binding on stage 0 is what keeps the texture
    // alive.
    texture->release();
    EXPECT_EQ(host.log().count("~Texture"), 0u);
    device->setTexture(0, nullptr);
    EXPECT_EQ(host.log().count("~Texture"), 1u);

    ASSERT_EQ(device->createTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    device->setTexture(3, texture);
    texture->release();
    device->release();
    device = nullptr;
    // The log is not cleared in between, so this is the first texture plus the one freed by the
    // device's release.
    EXPECT_EQ(host.log().count("~Texture"), 2u);
}

TEST_F(FakeDeviceTest, ATextureOutlivingItsDeviceStaysUsable)
{
    Texture* texture = nullptr;
    ASSERT_EQ(device->createTexture(8, 8, 0, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    // The device goes first, and the texture must still be able to lock its pixels without it.
    device->release();
    device = nullptr;
    LockedRect locked;
    EXPECT_EQ(texture->lockRect(0, &locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(texture->unlockRect(0), D3D_OK);
    texture->release();
}
