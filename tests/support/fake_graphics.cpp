/*
 * Sets up a graphics device on the fake host for tests and reads typed arguments out of its
 * recorded calls.
 */
#include "fake_graphics.h"

#include "platform/gfx/device_constants.h"
#include "platform/win/api.h"
#include "test_window.h"

using namespace plat::gfx;

plat::win::Window* makeGraphicsWindow() { return makeTestWindow("GraphicsTest", 806, 629); }

void setStartupParameters(GraphicsDevice& graphics, bool windowed)
{
    // Direct3D takes the desktop's format for D3DFMT_UNKNOWN and wants a refresh rate of 0 when
    // windowed.
    graphics.setPresentParameters(800, 600, windowed ? D3DFMT_UNKNOWN : D3DFMT_X8R8G8B8, 1, D3DMULTISAMPLE_NONE, 0,
                                  D3DSWAPEFFECT_DISCARD, windowed ? 1 : 0, 1, D3DFMT_D16, 0, windowed ? 0 : 60,
                                  D3DPRESENT_INTERVAL_DEFAULT);
}

FakeGraphicsTest::FakeGraphicsTest()
{
    window = makeGraphicsWindow();
    graphics = std::make_unique<GraphicsDevice>(window);
    graphics->createDirect3D();
    setStartupParameters(*graphics, true);
    graphics->createDeviceWithFallback(DEVICE_MODE_SOFTWARE, 0, 0);
    // Drops the calls made during set-up, so a test sees only its own.
    host.log().clear();
}

std::int64_t intArg(const plat::fake::Call& call, std::size_t index)
{
    // Throws on a missing index or another stored type.
    return std::get<std::int64_t>(call.args.at(index));
}

double floatArg(const plat::fake::Call& call, std::size_t index) { return std::get<double>(call.args.at(index)); }
