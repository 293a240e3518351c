/*
 * Wraps one SDL window and converts between its client area, which SDL measures, and the outer
 * rectangle with borders, which callers pass and get. Both directions take the border sizes from
 * borders().
 */
#include "platform/sdl/sdl_native_window.h"

#include <algorithm>

#include "platform/win/types.h"

namespace plat::sdl {

SdlNativeWindow::SdlNativeWindow(SDL_Window* window) : window_(window)
{
    // Stored as a NativeWindow pointer because SdlWinSystem::windowOf() casts the void pointer
    // back to that same type.
    SDL_SetWindowData(window_, "plat.native", static_cast<win::NativeWindow*>(this));
}

SdlNativeWindow::~SdlNativeWindow() { SDL_DestroyWindow(window_); }

void SdlNativeWindow::show(std::int32_t command)
{
    if (command == win::SW_HIDE)
        SDL_HideWindow(window_);
    else
        SDL_ShowWindow(window_);
}

SdlNativeWindow::Borders SdlNativeWindow::borders() const
{
    Borders b;
    // Window managers that do not tell their decoration sizes leave zeros.
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) b = Borders{};
    return b;
}

win::Rect SdlNativeWindow::outerRect() const
{
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    const Borders b = borders();
    // Client x 104 and width 632 with 4-pixel side borders give left 100 and right 740.
    return win::Rect{x - b.left, y - b.top, x + w + b.right, y + h + b.bottom};
}

std::int32_t SdlNativeWindow::clientWidth() const
{
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

std::int32_t SdlNativeWindow::clientHeight() const
{
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

void SdlNativeWindow::move(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    const Borders b = borders();
    // The reverse of outerRect(): an outer width of 640 with 4-pixel sides asks SDL for 632. The
    // floor of 1 covers sizes no larger than the borders.
    SDL_SetWindowSize(window_, std::max(1, width - b.left - b.right), std::max(1, height - b.top - b.bottom));
    SDL_SetWindowPosition(window_, x + b.left, y + b.top);
}

void SdlNativeWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace plat::sdl
