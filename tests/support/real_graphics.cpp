/*
 * Brings up the SDL back end with an 800 x 600 window and checks colours in what was drawn. SetUp
 * makes window, device, start-up states and camera in that order, as each step builds on the last.
 * A test draws, calls readBack() to fill pixels, then reads that copy through at() and
 * expectColour(), so later drawing shows only after another readBack().
 */
#include "real_graphics.h"

#include "fake_graphics.h"
#include "media/graphics/initial_device_states.h"
#include "platform/sdl/sdl_device.h"
#include "platform/win/api.h"

using namespace plat::gfx;

void RealGraphicsTest::SetUp()
{
    ASSERT_TRUE(host.started()) << host.error();
    window = makeGraphicsWindow();
    ASSERT_NE(window, nullptr);
    plat::win::Rect outer, client;
    plat::win::getWindowRect(window, &outer);
    plat::win::getClientRect(window, &client);
    // moveWindow takes the outer size, so the border (outer less client) is added to leave 800 x
    // 600 inside.
    plat::win::moveWindow(window, 0, 0, outer.width() - client.width() + 800, outer.height() - client.height() + 600,
                          true);
    graphics = std::make_unique<GraphicsDevice>(window);
    ASSERT_EQ(graphics->createDirect3D(), 0);
    setStartupParameters(*graphics, true);
    ASSERT_EQ(graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0), 0);
    setInitialDeviceStates(graphics.get());
    camera = std::make_unique<Camera>(graphics->getDevice());
    camera->setViewport(0, 0, 800, 600, 0.0f, 1.0f);
    camera->setProjection(0.9308422f, 800.0f / 600.0f, 2.0f, 1536.0f);
    camera->setLookAt(0.0f, 0.0f, -10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
}

void RealGraphicsTest::TearDown()
{
    // The camera was built on the device it got from graphics, so it goes first.
    camera.reset();
    graphics.reset();
}

std::string RealGraphicsTest::writeTga(const std::string& name, const TgaPicture& picture)
{
    files.write(name, tgaBytes(picture));
    return files.file(name);
}

void RealGraphicsTest::readBack() { pixels = dynamic_cast<plat::sdl::SdlDevice&>(*device()).readBackBuffer(); }

Rgb RealGraphicsTest::at(int x, int y) const
{
    // Four bytes a pixel, 800 pixels a row: (1, 2) starts at byte (2 * 800 + 1) * 4 = 6404.
    const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
    return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
}

void RealGraphicsTest::expectColour(int x, int y, Rgb expected, int tolerance) const
{
    const Rgb c = at(x, y);
    EXPECT_NEAR(c.r, expected.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, tolerance) << "at " << x << "," << y;
}
