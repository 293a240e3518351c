#pragma once

#include <optional>

#include "platform/gfx/draw_state.h"
#include "platform/sdl/fixed_function_program.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/gl_back_buffer.h"
#include "platform/sdl/gl_textures.h"
#include "platform/win/types.h"

namespace plat::sdl {

// Draws what the device hands over into the back buffer: it turns each
// draw's state into GL state (viewport, blending, depth, culling, sampler)
// and the program's uniforms, then streams the vertices.
class GlRenderer {
public:
    explicit GlRenderer(const GlBackBuffer& backBuffer);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool ready() const { return program_.ready(); }
    void clear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z);
    void draw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry);
    void forgetTexture(const gfx::Texture& texture) { textures_.forget(texture); }

private:
    // GL window rectangles count rows from the bottom.
    void scissorTo(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height);
    void applyPipeline(const gfx::DrawState& state);
    void applySampler(const gfx::SamplerSetup& sampler);

    const GlBackBuffer& backBuffer_;
    FixedFunctionProgram program_;
    GlTextures textures_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint sampler_ = 0;
    // Changing sampler parameters makes the driver finish queued draws, so
    // they are set only when they change.
    std::optional<gfx::SamplerSetup> samplerSet_;
};

}  // namespace plat::sdl
