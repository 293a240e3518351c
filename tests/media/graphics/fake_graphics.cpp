/*
 * Builds the windowed 800 by 600 device the graphics tests start from, and reads typed arguments
 * back out of recorded platform calls. Device creation comes last because it needs both the
 * Direct3D object and the stored present parameters.
 */
#include "fake_graphics.h"

#include "platform/gfx/device_constants.h"
#include "platform/win/api.h"

using namespace plat::gfx;

namespace {

plat::win::LResult graphicsWindowProc(plat::win::Window* w, std::uint32_t message, plat::win::WParam wParam,
                                      plat::win::LParam lParam)
{
    return plat::win::defWindowProc(w, message, wParam, lParam);
}

}  // namespace

plat::win::Window* makeGraphicsWindow()
{
    plat::win::WindowClass wc;
    wc.proc = graphicsWindowProc;
    wc.className = "GraphicsTest";
    plat::win::registerClass(wc);
    plat::win::Window* window = plat::win::createWindowEx(0, "GraphicsTest", "graphics", plat::win::WS_OVERLAPPEDWINDOW,
                                                          0, 0, 806, 629, nullptr, nullptr, nullptr, nullptr);
    plat::win::showWindow(window, plat::win::SW_SHOWNORMAL);
    return window;
}

// Windowed mode passes an unknown format and a refresh rate of 0; full screen names X8R8G8B8 at
// 60.
void setStartupParameters(GraphicsDevice& graphics, bool windowed)
{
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
    // Forgets the set-up calls, so a test counts only what it causes itself.
    host.log().clear();
}

// A wrong index or a differently typed argument throws, which fails the test instead of yielding a
// stray number.
std::int64_t intArg(const plat::fake::Call& call, std::size_t index)
{
    return std::get<std::int64_t>(call.args.at(index));
}

double floatArg(const plat::fake::Call& call, std::size_t index) { return std::get<double>(call.args.at(index)); }
