/*
 * Runs one window of the real SDL back end from creation to quit. It sizes the window by its
 * client area, pushes a close event through SDL, then follows it as WM_CLOSE through dispatch to
 * the window's destruction and the resulting WM_QUIT.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"

using namespace plat::win;

namespace {

// Destroying the window does not end a message loop by itself; this handler posts the quit message
// the test waits for.
LResult closingProc(Window* window, std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == WM_DESTROY) postQuitMessage(0);
    return defWindowProc(window, message, wParam, lParam);
}

}  // namespace

TEST(SdlWindow, ClientSizeAndCloseRequestThroughTheRealBackEnd)
{
    plat::sdl::SdlHost host;
    ASSERT_TRUE(host.started()) << host.error();
    EXPECT_FALSE(host.withoutDisplay());  // offscreen was asked for explicitly

    WindowClass wc;
    wc.proc = closingProc;
    wc.className = "SdlTest";
    ASSERT_NE(registerClass(wc), 0);
    Window* window = createWindowEx(0, "SdlTest", "t", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                    nullptr);
    ASSERT_NE(window, nullptr);
    showWindow(window, SW_SHOWNORMAL);
    Rect outer;
    Rect client;
    ASSERT_TRUE(getWindowRect(window, &outer));
    ASSERT_TRUE(getClientRect(window, &client));
    // Adding the frame's size, outer minus client, makes the client area exactly 800 by 600
    // whatever the borders measure.
    ASSERT_TRUE(moveWindow(window, 10, 10, outer.width() - client.width() + 800,
                           outer.height() - client.height() + 600, true));
    ASSERT_TRUE(getClientRect(window, &client));
    EXPECT_EQ(client, (Rect{0, 0, 800, 600}));

    // The window manager's close button arrives as a close request, and the
    // default handling ends in the quit message.
    SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
    // SDL numbers windows from 1, so this is the first one made in the process.
    ASSERT_NE(sdlWindow, nullptr);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(sdlWindow);
    ASSERT_EQ(SDL_PushEvent(&close), 1);

    Message m;
    ASSERT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_CLOSE);
    // The window is destroyed inside this call, so the handle must not be used as a live window
    // afterwards.
    dispatchMessage(&m);
    EXPECT_FALSE(isWindow(window));
    ASSERT_TRUE(peekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
}
