#include "platform/sdl/gl_renderer.h"

#include "platform/gfx/device_constants.h"
#include "platform/gfx/stage_states.h"
#include "platform/gfx/texture.h"

namespace plat::sdl {

namespace {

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

float channel(gfx::Color c, int shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; }

}  // namespace

GlRenderer::GlRenderer(const GlBackBuffer& backBuffer) : backBuffer_(backBuffer)
{
    glActiveTexture(GL_TEXTURE0);
    glGenSamplers(1, &sampler_);
    glBindSampler(0, sampler_);
    program_.use();
}

GlRenderer::~GlRenderer() { glDeleteSamplers(1, &sampler_); }

void GlRenderer::clear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z)
{
    flush();
    backBuffer_.bind();
    const GLint rect[4] = {area.left, static_cast<GLint>(backBuffer_.height()) - area.bottom, area.width(),
                           area.height()};
    pipeline_.scissor(rect);
    GLbitfield mask = 0;
    if ((flags & gfx::D3DCLEAR_TARGET) != 0) {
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
    if (state.texture != nullptr) {
        key.texture = state.texture;
        key.revision = state.texture->revision();
        key.sampler = state.sampler0;
    }
    key.mode = GlDrawBatch::modeFor(geometry.primitiveType);
    return key;
}

bool GlRenderer::sameKey(const DrawKey& a, const DrawKey& b)
{
    return a.mode == b.mode && a.texture == b.texture && a.revision == b.revision && a.sampler == b.sampler &&
           samePipelineState(a.pipeline, b.pipeline) && sameProgramState(a.program, b.program);
}

// The texture is bound, and its texels sent, when the first draw that uses
// them arrives: later changes to them wait for the next batch.
void GlRenderer::draw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry)
{
    if (!ready() || geometry.vertices.empty()) return;
    const DrawKey key = keyFor(state, geometry);
    if (!batch_.empty() && !(GlDrawBatch::joinable(key.mode) && sameKey(key, waiting_))) flush();
    if (batch_.empty()) {
        waiting_ = key;
        if (key.texture != nullptr) textures_.bind(*key.texture);
    }
    batch_.add(state, geometry);
    if (!GlDrawBatch::joinable(key.mode)) flush();
}

void GlRenderer::flush()
{
    if (batch_.empty()) {
        batch_.clear();
        return;
    }
    backBuffer_.bind();
    pipeline_.apply(waiting_.pipeline);
    if (waiting_.texture != nullptr) applySampler(waiting_.sampler);
    program_.apply(waiting_.program);
    stream_.draw(waiting_.mode, batch_.vertices(), batch_.indices());
    ++drawsSent_;
    batch_.clear();
}

void GlRenderer::forgetTexture(const gfx::Texture& texture)
{
    flush();
    textures_.forget(texture);
}

void GlRenderer::applySampler(const gfx::SamplerSetup& sampler)
{
    if (samplerSet_ == sampler) return;
    samplerSet_ = sampler;
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, filterMode(sampler.magFilter));
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, filterMode(sampler.minFilter));
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, addressMode(sampler.addressU));
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, addressMode(sampler.addressV));
    const gfx::Color b = sampler.borderColor;
    const float border[4] = {channel(b, 16), channel(b, 8), channel(b, 0), channel(b, 24)};
    glSamplerParameterfv(sampler_, GL_TEXTURE_BORDER_COLOR, border);
}

}  // namespace plat::sdl
