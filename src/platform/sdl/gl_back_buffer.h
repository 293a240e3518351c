#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/gl.h"

namespace plat::sdl {

// The device's fixed-size back buffer as a framebuffer object, presented
// scaled into the window with the proportions kept (black bars around).
class GlBackBuffer {
public:
    GlBackBuffer(std::uint32_t width, std::uint32_t height, bool alpha, std::uint32_t depthFormat, bool depth);
    ~GlBackBuffer();
    GlBackBuffer(const GlBackBuffer&) = delete;
    GlBackBuffer& operator=(const GlBackBuffer&) = delete;

    bool complete() const { return complete_; }
    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    void bind() const;
    // Copies the back buffer into the window's drawable; the caller swaps.
    void blitTo(SDL_Window* window) const;
    // RGBA bytes, rows from the top.
    std::vector<std::uint8_t> read() const;

private:
    std::uint32_t width_;
    std::uint32_t height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    bool complete_ = false;
};

}  // namespace plat::sdl
