/*
 * Checks how a graphics device is created, configured, used and released, by comparing return
 * codes with the calls the fake platform recorded. The order under test is Direct3D object,
 * present parameters, device, then release in reverse. Faults injected by call name stand for
 * hardware that refuses a mode. The last tests cover the thin forwarders, both with a device and
 * without one.
 */
#include "media/graphics/graphics_device.h"

#include <gtest/gtest.h>

#include "fake_graphics.h"
#include "platform/fake/fake_gfx.h"

using namespace plat::gfx;
using plat::fake::FakeGfx;

namespace {

// Stops just short of creating the device, so each test makes its own attempt. The host is
// declared first and therefore outlives the graphics object, whose clean-up still reaches the fake
// platform.
class GraphicsDeviceCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = makeGraphicsWindow();
        graphics = std::make_unique<GraphicsDevice>(window);
        ASSERT_EQ(graphics->createDirect3D(), 0);
        setStartupParameters(*graphics, true);
        host.log().clear();
    }

    // (device type, behaviour flags) of every creation attempt, in order.
    std::vector<std::pair<std::int64_t, std::int64_t>> attempts()
    {
        // Arguments 1 and 3 of CreateDevice are the device type and the behaviour flags; 0, 2 and
        // 4 are the adapter, the window and the parameters.
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        for (const auto& c : host.log().named("CreateDevice")) out.emplace_back(intArg(c, 1), intArg(c, 3));
        return out;
    }

    plat::fake::FakeHost host;
    plat::win::Window* window = nullptr;
    std::unique_ptr<GraphicsDevice> graphics;
};

// Widened to 64 bits to match the integers in the call log, so the pairs compare directly.
constexpr std::int64_t HAL = D3DDEVTYPE_HAL;
constexpr std::int64_t REF = D3DDEVTYPE_REF;
constexpr std::int64_t HW = D3DCREATE_HARDWARE_VERTEXPROCESSING;
constexpr std::int64_t MIXED = D3DCREATE_MIXED_VERTEXPROCESSING;
constexpr std::int64_t SW = D3DCREATE_SOFTWARE_VERTEXPROCESSING;

}  // namespace

TEST_F(GraphicsDeviceCreation, FallbackTriesTheValidModesInOrderUntilOneWorks)
{
    struct Case {
        std::int8_t modes[3];
        std::vector<std::string> refused;
        int result;
        std::vector<std::pair<std::int64_t, std::int64_t>> tried;
    };
    // Values that name no mode, such as 0, 5 and -1, are passed over without an attempt. With 5,
    // software, hardware and the software call refused, the log shows HAL with software, then HAL
    // with hardware, and the result is 0. Reference mode pairs the REF device with software vertex
    // processing.
    const Case cases[] = {
        {{0, 0, 0}, {}, -1, {}},
        {{DEVICE_MODE_SOFTWARE, 0, 0}, {}, 0, {{HAL, SW}}},
        {{5, DEVICE_MODE_SOFTWARE, DEVICE_MODE_HARDWARE}, {}, 0, {{HAL, SW}}},
        {{5, DEVICE_MODE_SOFTWARE, DEVICE_MODE_HARDWARE},
         {FakeGfx::deviceModeCall(D3DDEVTYPE_HAL, SW)},
         0,
         {{HAL, SW}, {HAL, HW}}},
        {{-1, DEVICE_MODE_MIXED, DEVICE_MODE_REFERENCE},
         {FakeGfx::deviceModeCall(D3DDEVTYPE_HAL, MIXED)},
         0,
         {{HAL, MIXED}, {REF, SW}}},
        {{DEVICE_MODE_HARDWARE, DEVICE_MODE_MIXED, DEVICE_MODE_REFERENCE},
         {"CreateDevice"},
         -1,
         {{HAL, HW}, {HAL, MIXED}, {REF, SW}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.modes[0]} << "," << int{c.modes[1]} << "," << int{c.modes[2]});
        // Each case needs a new Direct3D object, because a failed fallback gives its own up.
        // Lasting faults are cleared before it is made, and the log after it, so the release
        // belonging to the previous case is not counted below.
        graphics->release();
        host.faults().clearAll();
        ASSERT_EQ(graphics->createDirect3D(), 0);
        host.log().clear();
        for (const std::string& name : c.refused) host.faults().failAlways(name);

        EXPECT_EQ(graphics->createDeviceWithFallback(c.modes[0], c.modes[1], c.modes[2]), c.result);
        EXPECT_EQ(attempts(), c.tried);
        EXPECT_EQ(graphics->getDevice() != nullptr, c.result == 0);
        // A fallback that makes nothing gives the graphics object up too.
        EXPECT_EQ(graphics->direct3D != nullptr, c.result == 0);
        EXPECT_EQ(host.log().count("~Direct3D"), c.result == 0 ? 0u : 1u);
    }
}

TEST_F(GraphicsDeviceCreation, WithoutTheGraphicsObjectNothingIsAttempted)
{
    graphics->release();
    // The fallback has to notice the missing object itself and return -1 before reaching the
    // platform, even though valid modes are offered.
    host.faults().failOnce("Direct3DCreate9");
    EXPECT_EQ(graphics->createDirect3D(), -1);
    EXPECT_EQ(graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, DEVICE_MODE_MIXED, 0), -1);
    EXPECT_EQ(host.log().count("CreateDevice"), 0u);
}

TEST_F(GraphicsDeviceCreation, TheDeviceIsMadeOnTheMainWindowWithTheStoredParameters)
{
    ASSERT_EQ(graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0), 0);
    const auto made = host.log().named("CreateDevice").at(0);
    EXPECT_EQ(intArg(made, 0), D3DADAPTER_DEFAULT);
    EXPECT_EQ(std::get<const void*>(made.args.at(2)), window);
    // Compares addresses: the platform receives the stored parameters themselves, not a copy.
    EXPECT_EQ(std::get<const void*>(made.args.at(4)), &graphics->presentParameters);
    EXPECT_EQ(graphics->getDevice()->backBufferWidth(), 800u);
    EXPECT_EQ(graphics->getDevice()->backBufferHeight(), 600u);
}

TEST_F(GraphicsDeviceCreation, ReleaseGivesUpTheDeviceThenTheGraphicsObjectAndCanRepeat)
{
    ASSERT_EQ(graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0), 0);
    graphics->release();
    // The second call finds both pointers already null and must do nothing, which the counts of 1
    // below confirm.
    graphics->release();
    EXPECT_EQ(graphics->getDevice(), nullptr);
    EXPECT_EQ(graphics->direct3D, nullptr);
    const auto order = host.log().names();
    const auto device = std::find(order.begin(), order.end(), "~Device");
    const auto root = std::find(order.begin(), order.end(), "~Direct3D");
    // Both names must be present before their places are compared; a missing "~Direct3D" would
    // give the end position and pass the order check wrongly.
    ASSERT_NE(device, order.end());
    ASSERT_NE(root, order.end());
    EXPECT_LT(device, root);
    EXPECT_EQ(host.log().count("~Device"), 1u);
    EXPECT_EQ(host.log().count("~Direct3D"), 1u);

    // An object that never created anything can be released too, and adds no further "~Direct3D"
    // to the log.
    GraphicsDevice never(window);
    never.release();
    never.release();
    EXPECT_EQ(host.log().count("~Direct3D"), 1u);
}

TEST(GraphicsDeviceParameters, WindowedAndFullScreenForms)
{
    struct Case {
        std::int32_t windowed;
        PresentParameters expected;
    };
    // Serves only as a value to recognise in the stored parameters.
    plat::win::Window* const window = reinterpret_cast<plat::win::Window*>(0x1234);
    const Case cases[] = {
        {1,
         {800, 600, D3DFMT_UNKNOWN, 1, D3DMULTISAMPLE_NONE, 0, D3DSWAPEFFECT_DISCARD, window, 1, 1, D3DFMT_D16, 0, 0,
          D3DPRESENT_INTERVAL_DEFAULT}},
        {0,
         {800, 600, D3DFMT_X8R8G8B8, 1, D3DMULTISAMPLE_NONE, 0, D3DSWAPEFFECT_DISCARD, window, 0, 1, D3DFMT_D16, 0, 60,
          D3DPRESENT_INTERVAL_DEFAULT}},
        // Only exactly 1 means windowed.
        {2,
         {800, 600, D3DFMT_X8R8G8B8, 1, D3DMULTISAMPLE_NONE, 0, D3DSWAPEFFECT_DISCARD, window, 0, 1, D3DFMT_D16, 0, 60,
          D3DPRESENT_INTERVAL_DEFAULT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowed);
        GraphicsDevice graphics(window);
        // The window given to the constructor is not in the parameters yet; setPresentParameters
        // fills it in, which is why the expected values hold it although no argument carries it.
        EXPECT_EQ(graphics.presentParameters, PresentParameters{});
        // The windowed form drops the given format.
        EXPECT_EQ(graphics.setPresentParameters(800, 600, D3DFMT_X8R8G8B8, 1, D3DMULTISAMPLE_NONE, 0,
                                                D3DSWAPEFFECT_DISCARD, c.windowed, 1, D3DFMT_D16, 0,
                                                c.windowed == 1 ? 0 : 60, D3DPRESENT_INTERVAL_DEFAULT),
                  0);
        // The same format goes in for all three cases. With 1 it is stored as unknown, while with
        // 2 it is kept and the windowed field becomes 0.
        EXPECT_EQ(graphics.presentParameters, c.expected);
    }
}

TEST_F(FakeGraphicsTest, ForwardersPassTheDeviceResultsThrough)
{
    EXPECT_EQ(graphics->endScene(), D3DERR_INVALIDCALL);  // no scene begun
    EXPECT_EQ(graphics->beginScene(), D3D_OK);
    // Scenes do not nest, so a second begin is refused while the first remains open and can still
    // be ended below.
    EXPECT_EQ(graphics->beginScene(), D3DERR_INVALIDCALL);
    EXPECT_EQ(graphics->setRenderState(D3DRS_LIGHTING, 0), D3D_OK);
    // Direct3D 9 has texture stages 0 to 7, so stage 9 is out of range.
    EXPECT_EQ(graphics->setTextureStageState(9, D3DTSS_COLOROP, D3DTOP_MODULATE), D3DERR_INVALIDCALL);
    EXPECT_EQ(graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF808080, 1.0f, 0), D3D_OK);
    EXPECT_EQ(graphics->endScene(), D3D_OK);
    host.faults().failOnce("Present", plat::FAIL);
    EXPECT_EQ(graphics->present(nullptr, nullptr, nullptr, nullptr), plat::FAIL);
    EXPECT_EQ(graphics->present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // Of the two presents only the successful one advances the clock's count.
    EXPECT_EQ(host.clock().presents(), 1u);
    // Refused calls are listed as well, since each forwarder reaches the device and leaves the
    // judgement to it.
    EXPECT_EQ(names(), (std::vector<std::string>{"EndScene", "BeginScene", "BeginScene", "SetRenderState",
                                                 "SetTextureStageState", "Clear", "EndScene", "Present", "Present"}));
}

// Without a device the forwarders answer with the platform's own invalid-call code instead of
// using a null pointer. createDevice does the same, as createDirect3D was not called, whereas the
// fallback reports that state as -1.
TEST(GraphicsDeviceWithoutDevice, ForwardersRefuse)
{
    GraphicsDevice graphics(nullptr);
    EXPECT_EQ(graphics.getDevice(), nullptr);
    EXPECT_EQ(graphics.beginScene(), D3DERR_INVALIDCALL);
    EXPECT_EQ(graphics.setRenderState(D3DRS_LIGHTING, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(graphics.present(nullptr, nullptr, nullptr, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(graphics.createDevice(0, D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING), D3DERR_INVALIDCALL);
}
