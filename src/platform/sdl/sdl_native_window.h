/*
 * Declares the window wrapper that SdlWinSystem creates and later finds from an SDL window.
 * Positions and sizes in move() and outerRect() include the borders, while the client sizes leave
 * them out.
 */
#pragma once

#include <SDL2/SDL.h>

#include "platform/win/native_window.h"

namespace plat::sdl {

// A desktop window; its client area is what the device draws into.
class SdlNativeWindow final : public win::NativeWindow {
public:
    // Takes ownership: the destructor destroys the window.
    explicit SdlNativeWindow(SDL_Window* window);
    ~SdlNativeWindow() override;

    void show(std::int32_t command) override;
    win::Rect outerRect() const override;
    std::int32_t clientWidth() const override;
    std::int32_t clientHeight() const override;
    void move(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
    void setTitle(const std::string& title) override;

    SDL_Window* sdlWindow() const { return window_; }
    std::uint32_t id() const { return SDL_GetWindowID(window_); }

private:
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    // Queried on each call and not cached.
    Borders borders() const;

    SDL_Window* window_;
};

}  // namespace plat::sdl
