/*
 * Translates a draw's Direct3D-style state into GL values and sends GL only the values that differ
 * from those it already holds. pipelineState builds the plain record, which can be compared before
 * anything is drawn, and GlPipeline::apply later brings GL to it. The member set_ mirrors GL and
 * is trusted only while known_ is true; otherwise the next call first sends the whole mirror.
 * Scissor, colour mask and depth write have setters of their own, which apply shares with code
 * that clears, so both keep the same mirror up to date.
 */
#include "platform/sdl/gl_pipeline.h"

#include <cstring>

#include "platform/gfx/device_constants.h"
#include "platform/gfx/render_states.h"
#include "platform/sdl/same_bytes.h"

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
        // The two BOTH... source factors also land here; pipelineState replaces them, since each
        // stands for a pair of factors.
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

void enable(GLenum capability, GLint on)
{
    if (on != 0)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

// A byte comparison works only while the struct has no padding and its unused members are zeroed;
// a new member has to keep to both.
bool samePipelineState(const PipelineState& a, const PipelineState& b) { return sameBytes(a, b); }

PipelineState pipelineState(const gfx::DrawState& s, GLint backBufferWidth, GLint backBufferHeight)
{
    PipelineState p{};
    const gfx::Viewport& v = s.viewport;
    const auto x = static_cast<GLint>(v.x), width = static_cast<GLint>(v.width), height = static_cast<GLint>(v.height);
    // Direct3D measures y from the top, GL from the bottom: in a back buffer 480 high, y 100 with
    // height 200 gives 480 - 100 - 200 = 180.
    const GLint bottom = backBufferHeight - static_cast<GLint>(v.y) - height;
    const GLint viewport[4] = {x, bottom, width, height};
    const GLint whole[4] = {0, 0, backBufferWidth, backBufferHeight};
    // Screen-space draws are mapped over the whole back buffer, yet the scissor below still
    // confines them to the state's viewport.
    std::memcpy(p.viewport, s.screenSpace ? whole : viewport, sizeof viewport);
    p.depthRange[0] = v.minZ;
    p.depthRange[1] = v.maxZ;
    std::memcpy(p.scissor, viewport, sizeof viewport);

    // With blending off, factors and equation stay zero, so draws that differ only in them compare
    // equal.
    if (s.alphaBlend) {
        p.blend = 1;
        GLenum source = blendFactor(s.srcBlend);
        GLenum dest = blendFactor(s.destBlend);
        // These source values set both factors, and destBlend is ignored.
        if (s.srcBlend == gfx::D3DBLEND_BOTHSRCALPHA) {
            source = GL_SRC_ALPHA;
            dest = GL_ONE_MINUS_SRC_ALPHA;
        } else if (s.srcBlend == gfx::D3DBLEND_BOTHINVSRCALPHA) {
            source = GL_ONE_MINUS_SRC_ALPHA;
            dest = GL_SRC_ALPHA;
        }
        p.blendSource = static_cast<GLint>(source);
        p.blendDest = static_cast<GLint>(dest);
        p.blendEquation = static_cast<GLint>(blendEquation(s.blendOp));
    }

    // Depth writes happen only with the depth test on, as in Direct3D 9.
    if (s.zEnable) {
        p.depthTest = 1;
        p.depthFunc = static_cast<GLint>(compareFunction(s.zFunc));
    }
    // Copied even with the test off: GL writes no depth while GL_DEPTH_TEST is disabled, so the
    // mask has no effect then.
    p.depthWrite = s.zWrite ? 1 : 0;

    // What is seen counter-clockwise on the screen is counter-clockwise for
    // GL too; culling CCW drops GL's front faces.
    if (s.cullMode == gfx::D3DCULL_CW || s.cullMode == gfx::D3DCULL_CCW) {
        p.cull = 1;
        p.cullFace = s.cullMode == gfx::D3DCULL_CCW ? GL_FRONT : GL_BACK;
    }
    const std::uint32_t m = s.colorWriteMask;
    // Bit 0 is red, then green, blue and alpha: a mask of 7 gives 1, 1, 1, 0 and leaves
    // destination alpha untouched.
    for (int i = 0; i < 4; ++i) p.colorMask[i] = (m >> i) & 1;
    return p;
}

// The initial values of a GL context, apart from the viewport and scissor rectangles, which stay
// zero until a draw or clear supplies them. It gives set_ valid enums, so that resync can send it
// before any state was applied.
PipelineState GlPipeline::glDefaults()
{
    PipelineState p{};
    p.depthRange[1] = 1.0f;
    p.blendSource = GL_ONE;
    p.blendDest = GL_ZERO;
    p.blendEquation = GL_FUNC_ADD;
    p.depthFunc = GL_LESS;
    p.depthWrite = 1;
    p.cullFace = GL_BACK;
    for (GLint& channel : p.colorMask) channel = 1;
    return p;
}

void GlPipeline::resync()
{
    const PipelineState& p = set_;
    // The scissor test and front face are not part of PipelineState, so this is the one place that
    // restores them after outside changes.
    glEnable(GL_SCISSOR_TEST);
    glFrontFace(GL_CCW);
    glViewport(p.viewport[0], p.viewport[1], p.viewport[2], p.viewport[3]);
    glDepthRange(p.depthRange[0], p.depthRange[1]);
    glScissor(p.scissor[0], p.scissor[1], p.scissor[2], p.scissor[3]);
    enable(GL_BLEND, p.blend);
    glBlendFunc(static_cast<GLenum>(p.blendSource), static_cast<GLenum>(p.blendDest));
    glBlendEquation(static_cast<GLenum>(p.blendEquation));
    enable(GL_DEPTH_TEST, p.depthTest);
    glDepthFunc(static_cast<GLenum>(p.depthFunc));
    glDepthMask(p.depthWrite != 0 ? GL_TRUE : GL_FALSE);
    enable(GL_CULL_FACE, p.cull);
    glCullFace(static_cast<GLenum>(p.cullFace));
    glColorMask(p.colorMask[0] != 0, p.colorMask[1] != 0, p.colorMask[2] != 0, p.colorMask[3] != 0);
    known_ = true;
}

void GlPipeline::apply(const PipelineState& p)
{
    // This has to come before any comparison: a difference from set_ means something only when GL
    // really holds set_.
    if (!known_) resync();
    auto changed = [&](const auto member) { return !sameBytes(p.*member, set_.*member); };
    if (changed(&PipelineState::viewport)) glViewport(p.viewport[0], p.viewport[1], p.viewport[2], p.viewport[3]);
    if (changed(&PipelineState::depthRange)) glDepthRange(p.depthRange[0], p.depthRange[1]);
    scissor(p.scissor);

    if (changed(&PipelineState::blend)) enable(GL_BLEND, p.blend);
    // Factors are compared only for draws that blend, because the zeros in other draws mean
    // unused, not a value to send.
    if (p.blend != 0 && (changed(&PipelineState::blendSource) || changed(&PipelineState::blendDest)))
        glBlendFunc(static_cast<GLenum>(p.blendSource), static_cast<GLenum>(p.blendDest));
    if (p.blend != 0 && changed(&PipelineState::blendEquation))
        glBlendEquation(static_cast<GLenum>(p.blendEquation));

    if (changed(&PipelineState::depthTest)) enable(GL_DEPTH_TEST, p.depthTest);
    if (p.depthTest != 0 && changed(&PipelineState::depthFunc)) glDepthFunc(static_cast<GLenum>(p.depthFunc));
    // Sent whether or not the depth test is on, since the mask also governs clears.
    depthWrite(p.depthWrite);

    if (changed(&PipelineState::cull)) enable(GL_CULL_FACE, p.cull);
    if (p.cull != 0 && changed(&PipelineState::cullFace)) glCullFace(static_cast<GLenum>(p.cullFace));
    colorMask(p.colorMask);

    // What this draw does not use stays as GL was last given it.
    const PipelineState was = set_;
    set_ = p;
    if (p.blend == 0) {
        set_.blendSource = was.blendSource;
        set_.blendDest = was.blendDest;
        set_.blendEquation = was.blendEquation;
    }
    if (p.depthTest == 0) set_.depthFunc = was.depthFunc;
    if (p.cull == 0) set_.cullFace = was.cullFace;
}

void GlPipeline::scissor(const GLint (&rect)[4])
{
    // Each setter can be the first call after forget(), so it resyncs by itself; when called from
    // apply, known_ is already true and nothing is sent twice.
    if (!known_) resync();
    if (sameBytes(rect, set_.scissor)) return;
    glScissor(rect[0], rect[1], rect[2], rect[3]);
    std::memcpy(set_.scissor, rect, sizeof rect);
}

void GlPipeline::colorMask(const GLint (&mask)[4])
{
    if (!known_) resync();
    if (sameBytes(mask, set_.colorMask)) return;
    glColorMask(mask[0] != 0, mask[1] != 0, mask[2] != 0, mask[3] != 0);
    std::memcpy(set_.colorMask, mask, sizeof mask);
}

void GlPipeline::depthWrite(GLint on)
{
    if (!known_) resync();
    if (on == set_.depthWrite) return;
    glDepthMask(on != 0 ? GL_TRUE : GL_FALSE);
    set_.depthWrite = on;
}

}  // namespace plat::sdl
