#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/gfx/draw_state.h"
#include "platform/sdl/fixed_function_program.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/gl_back_buffer.h"
#include "platform/sdl/gl_draw_batch.h"
#include "platform/sdl/gl_pipeline.h"
#include "platform/sdl/gl_stream_buffer.h"
#include "platform/sdl/gl_texture_slots.h"
#include "platform/sdl/gl_textures.h"
#include "platform/win/types.h"

namespace plat::sdl {

// Draws what the device hands over into the back buffer. Consecutive draws
// that differ only in their world transform, material colours and texture
// (up to one texture a slot) wait and go to GL as one draw; any other
// change, a clear, and anything that reads or shows the back buffer sends
// what waits first, so the picture and its order are those of drawing each
// alone. GL state, texture binds and uniforms are sent only when they
// change.
class GlRenderer {
public:
    explicit GlRenderer(const GlBackBuffer& backBuffer);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool ready() const;
    void clear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z);
    void draw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry);
    // Sends the waiting draws to GL.
    void flush();
    // The back buffer was shown: that changed GL state behind the renderer
    // and handed what was drawn to the driver.
    void presented()
    {
        pipeline_.forget();
        drawsHandedOver_ = drawsSent_;
    }
    void forgetTexture(const gfx::Texture& texture);
    // GL draws sent since the renderer was made.
    std::uint64_t drawsSent() const { return drawsSent_; }

private:
    // Everything but the texture a draw needs to be the same as the one
    // before to join it.
    struct DrawKey {
        PipelineState pipeline;
        ProgramState program;
        GLenum mode;
    };
    DrawKey keyFor(const gfx::DrawState& state, const gfx::DrawGeometry& geometry) const;
    static bool sameKey(const DrawKey& a, const DrawKey& b);
    // The slot a draw takes among the waiting ones; -1 when it cannot join.
    int slotAmongWaiting(const DrawKey& key, const TextureUse& use) const;
    void applySampler(int unit, const gfx::SamplerSetup& sampler);

    const GlBackBuffer& backBuffer_;
    // Sampling 1 to TEXTURE_SLOTS slots.
    std::array<std::unique_ptr<FixedFunctionProgram>, TEXTURE_SLOTS> programs_;
    const FixedFunctionProgram* inUse_ = nullptr;
    GlStreamBuffer stream_;
    GlTextures textures_;
    GlPipeline pipeline_;
    std::array<GLuint, TEXTURE_SLOTS> samplers_{};
    // Changing sampler parameters makes the driver finish queued draws, so
    // they are set only when they change.
    std::array<std::optional<gfx::SamplerSetup>, TEXTURE_SLOTS> samplerSet_;
    GlDrawBatch batch_;
    // What the waiting draws share, and the textures they sample.
    DrawKey waiting_{};
    GlTextureSlots slots_;
    std::uint64_t drawsSent_ = 0;
    // Of them, those before the last glFlush or present.
    std::uint64_t drawsHandedOver_ = 0;
};

}  // namespace plat::sdl
