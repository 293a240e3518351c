/*
 * Checks which requests createDevice accepts, what it writes back to the caller, and how a test
 * can steer it through the fake host. A table runs variations on valid windowed parameters and
 * compares the result and the returned pointer. Further tests cover sizes left at zero, changed
 * caps, planned refusals and the version check that comes before any device. Devices that do get
 * made are released by the test that asked for them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fake_device_fixture.h"

using namespace plat::gfx;
using plat::Result;

TEST_F(FakeDeviceTest, PresentationParametersAreCheckedBeforeADeviceIsMade)
{
    // Each row edits a fresh copy of valid windowed parameters, so what one row changes cannot
    // leak into the next.
    const struct {
        const char* what;
        std::function<void(PresentParameters&)> change;
        std::uint32_t deviceType, flags;
        Result result;
    } cases[] = {
        {"as the game asks", [](PresentParameters&) {}, D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3D_OK},
        {"reference device", [](PresentParameters&) {}, D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3D_OK},
        {"full screen",
         [](PresentParameters& p) {
             // Full screen needs a definite back buffer format and may name a refresh rate. The
             // two rows after this one each break half of that rule: full screen without the
             // format, and a rate in a window.
             p.windowed = 0;
             p.backBufferFormat = D3DFMT_X8R8G8B8;
             p.fullScreenRefreshRateInHz = 60;
         },
         D3DDEVTYPE_HAL, D3DCREATE_MIXED_VERTEXPROCESSING, D3D_OK},
        {"full screen of unknown format", [](PresentParameters& p) { p.windowed = 0; }, D3DDEVTYPE_HAL,
         D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"windowed with a refresh rate", [](PresentParameters& p) { p.fullScreenRefreshRateInHz = 60; }, D3DDEVTYPE_HAL,
         D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"multisampling", [](PresentParameters& p) { p.multiSampleType = 2; }, D3DDEVTYPE_HAL,
         D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DERR_NOTAVAILABLE},
        {"no swap effect", [](PresentParameters& p) { p.swapEffect = 0; }, D3DDEVTYPE_HAL,
         D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"colour depth format", [](PresentParameters& p) { p.autoDepthStencilFormat = D3DFMT_A8R8G8B8; },
         D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"no window", [](PresentParameters& p) { p.deviceWindow = nullptr; }, D3DDEVTYPE_HAL,
         D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"no vertex processing", [](PresentParameters&) {}, D3DDEVTYPE_HAL, 0, D3DERR_INVALIDCALL},
        {"two vertex processings", [](PresentParameters&) {}, D3DDEVTYPE_HAL,
         D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DERR_INVALIDCALL},
        {"pluggable software device", [](PresentParameters&) {}, D3DDEVTYPE_SW, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
         D3DERR_NOTAVAILABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PresentParameters p = windowedParameters(window);
        c.change(p);
        // A marker that points to no device. It must read null after a refused call, which shows
        // that createDevice cleared the pointer and did not just leave it alone.
        Device* made = reinterpret_cast<Device*>(0x1);
        // The focus window is not the device window when the record names one.
        plat::win::Window* focus = p.deviceWindow == nullptr ? nullptr : window;
        // The row without a device window passes no focus window either, since Direct3D falls back
        // on the focus window when the parameters name none.
        EXPECT_EQ(direct3D->createDevice(D3DADAPTER_DEFAULT, c.deviceType, focus, c.flags, &p, &made), c.result);
        EXPECT_EQ(made != nullptr, c.result == D3D_OK);
        if (made != nullptr) made->release();
    }
    Device* made = nullptr;
    PresentParameters p = windowedParameters(window);
    // The parameters are valid, so the adapter number 1 alone is the reason for the refusal.
    EXPECT_EQ(direct3D->createDevice(1, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &made),
              D3DERR_INVALIDCALL);
}

TEST_F(FakeDeviceTest, AWindowedBackBufferOfSizeZeroTakesTheClientAreaAndTheRecordSaysWhatWasMade)
{
    PresentParameters p = windowedParameters(window);
    // Zero sizes ask for the window's client area, and a count of 0 is taken as 1. The values
    // chosen are written back into p, so a caller must expect its record to change.
    p.backBufferWidth = p.backBufferHeight = 0;
    p.backBufferCount = 0;
    Device* made = nullptr;
    ASSERT_EQ(direct3D->createDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &made),
              D3D_OK);
    EXPECT_EQ(made->backBufferWidth(), 800u);  // the 806 x 629 window's client area
    EXPECT_EQ(made->backBufferHeight(), 600u);
    EXPECT_EQ(p.backBufferWidth, 800u);
    EXPECT_EQ(p.backBufferFormat, D3DFMT_X8R8G8B8);
    EXPECT_EQ(p.backBufferCount, 1u);
    made->release();
}

TEST_F(FakeDeviceTest, TestsChooseTheCapsAndRefuseModes)
{
    // Set before the device exists; getDeviceCaps below has to report the same numbers.
    host.gfx().caps().maxVertexBlendMatrixIndex = 7;
    host.gfx().caps().maxVertexBlendMatrices = 2;
    // The fault's name is built from the device type and the creation flags, so it hits only this
    // pair. The reference device with software processing can still be made.
    host.faults().failAlways(plat::fake::FakeGfx::deviceModeCall(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING));
    PresentParameters p = windowedParameters(window);
    Device* made = nullptr;
    EXPECT_EQ(direct3D->createDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &made),
              plat::FAIL);
    EXPECT_EQ(made, nullptr);
    ASSERT_EQ(direct3D->createDevice(0, D3DDEVTYPE_REF, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &made),
              D3D_OK);
    Caps caps;
    ASSERT_EQ(made->getDeviceCaps(&caps), D3D_OK);
    EXPECT_EQ(caps.maxVertexBlendMatrixIndex, 7u);
    EXPECT_EQ(caps.maxVertexBlendMatrices, 2u);
    // Not set by the test: the type follows from the argument given to createDevice.
    EXPECT_EQ(caps.deviceType, D3DDEVTYPE_REF);
    made->release();

    // Refused attempts are logged too, each with its result, so a fallback from one mode to
    // another can be followed in order.
    const auto attempts = host.log().named("CreateDevice");
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].result, plat::FAIL);
    EXPECT_EQ(attempts[1].result, D3D_OK);
}

TEST(Direct3DCreation, OnlyTheSdkVersionTheGameWasBuiltFor)
{
    // This test does not use the fixture, so it needs a host of its own for the faults.
    plat::fake::FakeHost host;
    EXPECT_EQ(direct3DCreate9(31), nullptr);
    Direct3D* made = direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(made, nullptr);
    made->release();
    // The version is accepted just above, so the null below can come only from the planned fault.
    host.faults().failOnce("Direct3DCreate9");
    EXPECT_EQ(direct3DCreate9(D3D_SDK_VERSION), nullptr);
}
