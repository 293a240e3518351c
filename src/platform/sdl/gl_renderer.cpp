/*
 * Collects draws for as long as they share pipeline state, program uniforms and primitive mode,
 * and sends them to GL as one call when something forces a flush. A draw is reduced to a key and
 * matched against the waiting batch; its texture gets a slot, and its geometry is appended. A
 * flush then applies pipeline, samplers and program before streaming the batch. Clearing and
 * forgetting a texture flush first, which keeps results in the order of the calls. Whoever needs
 * the finished picture has to flush as well, because the last draws may still be waiting.
 */
#include "platform/sdl/gl_renderer.h"

#include <algorithm>

#include "platform/gfx/device_constants.h"
#include "platform/gfx/stage_states.h"
#include "platform/gfx/texture.h"

namespace plat::sdl {

namespace {

// Filters above linear count as linear, those below as nearest; no mipmap mode is ever chosen.
GLint filterMode(std::uint32_t filter) { return filter >= gfx::D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST; }

GLint addressMode(std::uint32_t address)
{
    switch (address) {
        case gfx::D3DTADDRESS_MIRROR:
            return GL_MIRRORED_REPEAT;
        case gfx::D3DTADDRESS_CLAMP:
            return GL_CLAMP_TO_EDGE;
        case gfx::D3DTADDRESS_BORDER:
            return GL_CLAMP_TO_BORDER;
        case gfx::D3DTADDRESS_MIRRORONCE:
            return GL_MIRROR_CLAMP_TO_EDGE;
        default:
            return GL_REPEAT;
    }
}

// Maps 0..255 to 0..1: for 0x80FF0000, shift 24 gives 128 / 255, about 0.5, and shift 16 gives 1.
float channel(gfx::Color c, int shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; }

}  // namespace

GlRenderer::GlRenderer(const GlBackBuffer& backBuffer) : backBuffer_(backBuffer)
{
    for (int k = 0; k < TEXTURE_SLOTS; ++k)
        programs_[static_cast<std::size_t>(k)] = std::make_unique<FixedFunctionProgram>(k + 1);
    glActiveTexture(GL_TEXTURE0);
    glGenSamplers(TEXTURE_SLOTS, samplers_.data());
    // A sampler object overrides the parameters of whatever texture is on its unit, so these
    // bindings can stay while textures change.
    for (int unit = 0; unit < TEXTURE_SLOTS; ++unit)
        glBindSampler(static_cast<GLuint>(unit), samplers_[static_cast<std::size_t>(unit)]);
}

GlRenderer::~GlRenderer() { glDeleteSamplers(TEXTURE_SLOTS, samplers_.data()); }

bool GlRenderer::ready() const
{
    for (const auto& program : programs_)
        if (!program->ready()) return false;
    return true;
}

// A clear within a frame starts another view: what the views before it
// sent is handed to the driver, whose threads draw it while this one is
// submitted.
void GlRenderer::clear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z)
{
    // Waiting draws were issued before the clear and must reach GL before it.
    flush();
    if (drawsSent_ != drawsHandedOver_) glFlush();
    drawsHandedOver_ = drawsSent_;
    // Needed even after the flush, which binds nothing when no draws were waiting.
    backBuffer_.bind();
    const GLint rect[4] = {area.left, static_cast<GLint>(backBuffer_.height()) - area.bottom, area.width(),
                           area.height()};
    pipeline_.scissor(rect);
    GLbitfield mask = 0;
    if ((flags & gfx::D3DCLEAR_TARGET) != 0) {
        // glClear obeys the colour and depth masks and the scissor, so a mask left off by the last
        // draw would block the clear. Going through pipeline_ keeps its mirror correct.
        pipeline_.colorMask({1, 1, 1, 1});
        glClearColor(channel(color, 16), channel(color, 8), channel(color, 0), channel(color, 24));
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & gfx::D3DCLEAR_ZBUFFER) != 0) {
        pipeline_.depthWrite(1);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask != 0) glClear(mask);
}

GlRenderer::DrawKey GlRenderer::keyFor(const gfx::DrawState& state, const gfx::DrawGeometry& geometry) const
{
    DrawKey key{};
    key.pipeline = pipelineState(state, static_cast<GLint>(backBuffer_.width()),
                                 static_cast<GLint>(backBuffer_.height()));
    key.program = programState(state);
    key.mode = GlDrawBatch::modeFor(geometry.primitiveType);
    return key;
}

bool GlRenderer::sameKey(const DrawKey& a, const DrawKey& b)
{
    return a.mode == b.mode && samePipelineState(a.pipeline, b.pipeline) && sameProgramState(a.program, b.program);
}

// Returns the slot the draw would take in the waiting batch, or a negative value if it cannot
// join; an empty batch accepts anything at slot 0.
int GlRenderer::slotAmongWaiting(const DrawKey& key, const TextureUse& use) const
{
    if (batch_.empty()) return 0;
    if (!GlDrawBatch::joinable(key.mode) || !sameKey(key, waiting_)) return -1;
    // Untextured draws join only untextured ones: the program state says so.
    return use.texture != nullptr ? slots_.slotFor(use) : 0;
}

// A texture is bound, and its texels sent, when the first draw that uses
// them arrives: later changes to them wait for the next batch.
void GlRenderer::draw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry)
{
    if (!ready() || geometry.vertices.empty()) return;
    const DrawKey key = keyFor(state, geometry);
    // The revision is part of the use, so a texture changed between two draws does not pass for
    // the same one.
    TextureUse use;
    if (state.texture != nullptr) use = TextureUse{state.texture, state.texture->revision(), state.sampler0};
    int slot = slotAmongWaiting(key, use);
    if (slot < 0) {
        flush();
        slot = 0;
    }
    // After a flush the batch is empty, so the key that forced it becomes the new batch's key.
    if (batch_.empty()) waiting_ = key;
    // A slot equal to the count is a new one; a lower slot already has its texture bound.
    if (use.texture != nullptr && slot == slots_.count()) {
        slots_.take(slot, use);
        textures_.bind(*use.texture, slot);
    }
    batch_.add(state, geometry, slot);
    if (!GlDrawBatch::joinable(key.mode)) flush();
}

// Each slot costs every fragment a texture read: the program samples only
// as many as the draw uses.
void GlRenderer::flush()
{
    if (batch_.empty()) {
        batch_.clear();
        slots_.clear();
        return;
    }
    backBuffer_.bind();
    pipeline_.apply(waiting_.pipeline);
    for (int slot = 0; slot < slots_.count(); ++slot) applySampler(slot, slots_.at(slot).sampler);
    // Untextured batches have no slots and use the first program: counts 0 and 1 both give index
    // 0, count 3 gives index 2.
    FixedFunctionProgram& program = *programs_[static_cast<std::size_t>(std::max(slots_.count(), 1) - 1)];
    if (&program != inUse_) {
        program.use();
        inUse_ = &program;
    }
    program.apply(waiting_.program);
    stream_.draw(waiting_.mode, batch_.vertices(), batch_.indices());
    ++drawsSent_;
    batch_.clear();
    slots_.clear();
}

void GlRenderer::forgetTexture(const gfx::Texture& texture)
{
    // Waiting draws may still refer to this texture, so they are sent before it is dropped.
    flush();
    textures_.forget(texture);
}

void GlRenderer::applySampler(int unit, const gfx::SamplerSetup& sampler)
{
    std::optional<gfx::SamplerSetup>& set = samplerSet_[static_cast<std::size_t>(unit)];
    // An empty optional equals no sampler, so a unit without a recorded setup gets all its
    // parameters sent.
    if (set == sampler) return;
    set = sampler;
    const GLuint name = samplers_[static_cast<std::size_t>(unit)];
    glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, filterMode(sampler.magFilter));
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, filterMode(sampler.minFilter));
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, addressMode(sampler.addressU));
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, addressMode(sampler.addressV));
    const gfx::Color b = sampler.borderColor;
    const float border[4] = {channel(b, 16), channel(b, 8), channel(b, 0), channel(b, 24)};
    glSamplerParameterfv(name, GL_TEXTURE_BORDER_COLOR, border);
}

}  // namespace plat::sdl
