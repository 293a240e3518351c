#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/types.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/gl_back_buffer.h"

// The floor the device's drawing is measured against: the same quads, already
// in world space, as one GL draw with a shader that does only what their
// picture needs, in a GL context of its own on the same window, into a back
// buffer like the device's.
class RawQuadBaseline {
public:
    struct Vertex {
        float position[4];
        float u, v;
        float alpha;
    };

    RawQuadBaseline(SDL_Window* window, std::uint32_t width, std::uint32_t height);
    ~RawQuadBaseline();
    RawQuadBaseline(const RawQuadBaseline&) = delete;
    RawQuadBaseline& operator=(const RawQuadBaseline&) = delete;

    bool ready() const { return program_ != 0 && backBuffer_ != nullptr && backBuffer_->complete(); }
    // The texture's A8R8G8B8 texels; view and projection as the camera has them.
    void setScene(const std::vector<std::uint32_t>& texels, std::uint32_t textureSize, const plat::gfx::Matrix& view,
                  const plat::gfx::Matrix& projection, std::uint32_t clearColour);
    // Clears, sends the vertices, draws them in one call and waits for GL.
    void drawFrame(const std::vector<Vertex>& vertices);
    // RGBA bytes, rows from the top.
    std::vector<std::uint8_t> read() const;

private:
    // Every call runs in the baseline's own context and leaves the device's current.
    class InOwnContext {
    public:
        explicit InOwnContext(const RawQuadBaseline& b) : b_(b) { SDL_GL_MakeCurrent(b_.window_, b_.mine_); }
        ~InOwnContext() { SDL_GL_MakeCurrent(b_.window_, b_.theirs_); }
        InOwnContext(const InOwnContext&) = delete;
        InOwnContext& operator=(const InOwnContext&) = delete;

    private:
        const RawQuadBaseline& b_;
    };

    SDL_Window* window_;
    SDL_GLContext theirs_;
    SDL_GLContext mine_;
    std::unique_ptr<plat::sdl::GlBackBuffer> backBuffer_;
    GLuint program_ = 0, vertexArray_ = 0, buffer_ = 0, texture_ = 0;
    float clear_[4] = {};
};
