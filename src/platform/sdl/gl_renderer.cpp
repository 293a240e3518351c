#include "platform/sdl/gl_renderer.h"

#include <cstddef>

#include "platform/gfx/device_constants.h"
#include "platform/gfx/render_states.h"
#include "platform/gfx/stage_states.h"
#include "platform/gfx/texture.h"

namespace plat::sdl {

namespace {

GLenum blendFactor(std::uint32_t factor)
{
    switch (factor) {
        case gfx::D3DBLEND_ZERO:
            return GL_ZERO;
        case gfx::D3DBLEND_ONE:
            return GL_ONE;
        case gfx::D3DBLEND_SRCCOLOR:
            return GL_SRC_COLOR;
        case gfx::D3DBLEND_INVSRCCOLOR:
            return GL_ONE_MINUS_SRC_COLOR;
        case gfx::D3DBLEND_SRCALPHA:
            return GL_SRC_ALPHA;
        case gfx::D3DBLEND_INVSRCALPHA:
            return GL_ONE_MINUS_SRC_ALPHA;
        case gfx::D3DBLEND_DESTALPHA:
            return GL_DST_ALPHA;
        case gfx::D3DBLEND_INVDESTALPHA:
            return GL_ONE_MINUS_DST_ALPHA;
        case gfx::D3DBLEND_DESTCOLOR:
            return GL_DST_COLOR;
        case gfx::D3DBLEND_INVDESTCOLOR:
            return GL_ONE_MINUS_DST_COLOR;
        case gfx::D3DBLEND_SRCALPHASAT:
            return GL_SRC_ALPHA_SATURATE;
        default:
            return GL_ONE;
    }
}

GLenum blendEquation(std::uint32_t op)
{
    switch (op) {
        case gfx::D3DBLENDOP_SUBTRACT:
            return GL_FUNC_SUBTRACT;
        case gfx::D3DBLENDOP_REVSUBTRACT:
            return GL_FUNC_REVERSE_SUBTRACT;
        case gfx::D3DBLENDOP_MIN:
            return GL_MIN;
        case gfx::D3DBLENDOP_MAX:
            return GL_MAX;
        default:
            return GL_FUNC_ADD;
    }
}

GLenum compareFunction(std::uint32_t cmp)
{
    switch (cmp) {
        case gfx::D3DCMP_NEVER:
            return GL_NEVER;
        case gfx::D3DCMP_LESS:
            return GL_LESS;
        case gfx::D3DCMP_EQUAL:
            return GL_EQUAL;
        case gfx::D3DCMP_LESSEQUAL:
            return GL_LEQUAL;
        case gfx::D3DCMP_GREATER:
            return GL_GREATER;
        case gfx::D3DCMP_NOTEQUAL:
            return GL_NOTEQUAL;
        case gfx::D3DCMP_GREATEREQUAL:
            return GL_GEQUAL;
        default:
            return GL_ALWAYS;
    }
}

GLenum primitiveMode(std::uint32_t type)
{
    switch (type) {
        case gfx::D3DPT_POINTLIST:
            return GL_POINTS;
        case gfx::D3DPT_LINELIST:
            return GL_LINES;
        case gfx::D3DPT_LINESTRIP:
            return GL_LINE_STRIP;
        case gfx::D3DPT_TRIANGLELIST:
            return GL_TRIANGLES;
        case gfx::D3DPT_TRIANGLESTRIP:
            return GL_TRIANGLE_STRIP;
        default:
            return GL_TRIANGLE_FAN;
    }
}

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
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(gfx::DrawVertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(gfx::DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(gfx::DrawVertex, normal)));
    // 0xAARRGGBB lies in memory as B, G, R, A: GL's BGRA attribute order.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(gfx::DrawVertex, diffuse)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(gfx::DrawVertex, u)));
    glGenSamplers(1, &sampler_);
    glBindSampler(0, sampler_);
    program_.use();
}

GlRenderer::~GlRenderer()
{
    glDeleteSamplers(1, &sampler_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlRenderer::scissorTo(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(x), static_cast<GLint>(backBuffer_.height() - y - height), static_cast<GLsizei>(width),
              static_cast<GLsizei>(height));
}

void GlRenderer::clear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z)
{
    backBuffer_.bind();
    scissorTo(static_cast<std::uint32_t>(area.left), static_cast<std::uint32_t>(area.top),
              static_cast<std::uint32_t>(area.width()), static_cast<std::uint32_t>(area.height()));
    GLbitfield mask = 0;
    if ((flags & gfx::D3DCLEAR_TARGET) != 0) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(channel(color, 16), channel(color, 8), channel(color, 0), channel(color, 24));
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & gfx::D3DCLEAR_ZBUFFER) != 0) {
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask != 0) glClear(mask);
}

void GlRenderer::applyPipeline(const gfx::DrawState& s)
{
    const gfx::Viewport& v = s.viewport;
    if (s.screenSpace)
        glViewport(0, 0, static_cast<GLsizei>(backBuffer_.width()), static_cast<GLsizei>(backBuffer_.height()));
    else
        glViewport(static_cast<GLint>(v.x), static_cast<GLint>(backBuffer_.height() - v.y - v.height),
                   static_cast<GLsizei>(v.width), static_cast<GLsizei>(v.height));
    glDepthRange(v.minZ, v.maxZ);
    scissorTo(v.x, v.y, v.width, v.height);

    if (s.alphaBlend) {
        glEnable(GL_BLEND);
        GLenum source = blendFactor(s.srcBlend);
        GLenum dest = blendFactor(s.destBlend);
        if (s.srcBlend == gfx::D3DBLEND_BOTHSRCALPHA) {
            source = GL_SRC_ALPHA;
            dest = GL_ONE_MINUS_SRC_ALPHA;
        } else if (s.srcBlend == gfx::D3DBLEND_BOTHINVSRCALPHA) {
            source = GL_ONE_MINUS_SRC_ALPHA;
            dest = GL_SRC_ALPHA;
        }
        glBlendFunc(source, dest);
        glBlendEquation(blendEquation(s.blendOp));
    } else {
        glDisable(GL_BLEND);
    }

    // Depth writes happen only with the depth test on, as in Direct3D 9.
    if (s.zEnable) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(compareFunction(s.zFunc));
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);

    // What is seen counter-clockwise on the screen is counter-clockwise for
    // GL too; culling CCW drops GL's front faces.
    if (s.cullMode == gfx::D3DCULL_CW || s.cullMode == gfx::D3DCULL_CCW) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(s.cullMode == gfx::D3DCULL_CCW ? GL_FRONT : GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    const std::uint32_t m = s.colorWriteMask;
    glColorMask((m & 1) != 0, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0);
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

void GlRenderer::draw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry)
{
    if (!ready() || geometry.vertices.empty()) return;
    backBuffer_.bind();
    applyPipeline(state);
    if (state.texture != nullptr) {
        textures_.bind(*state.texture);
        applySampler(state.sampler0);
    }
    program_.apply(state, state.texture != nullptr);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size_bytes()), geometry.vertices.data(),
                 GL_STREAM_DRAW);
    const GLenum mode = primitiveMode(geometry.primitiveType);
    if (geometry.indices.empty()) {
        glDrawArrays(mode, 0, static_cast<GLsizei>(geometry.vertices.size()));
        return;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size_bytes()),
                 geometry.indices.data(), GL_STREAM_DRAW);
    glDrawElements(mode, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace plat::sdl
