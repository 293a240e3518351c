#pragma once

#include "platform/gfx/draw_state.h"
#include "platform/sdl/gl.h"

namespace plat::sdl {

// The fixed GL state one draw needs, in GL's terms; what the draw does not
// use is zero. Every member is four bytes: two of them compare by their
// bytes.
struct PipelineState {
    GLint viewport[4];
    float depthRange[2];
    // GL window rectangles count rows from the bottom.
    GLint scissor[4];
    GLint blend;
    GLint blendSource, blendDest, blendEquation;
    GLint depthTest, depthFunc, depthWrite;
    GLint cull, cullFace;
    GLint colorMask[4];
};

bool samePipelineState(const PipelineState& a, const PipelineState& b);
PipelineState pipelineState(const gfx::DrawState& state, GLint backBufferWidth, GLint backBufferHeight);

// GL's pipeline state as last set through it: only what changes is sent.
// Clearing sets some of it too, and presenting sets it behind its back.
class GlPipeline {
public:
    void apply(const PipelineState& state);
    void scissor(const GLint (&rect)[4]);
    void colorMask(const GLint (&mask)[4]);
    void depthWrite(GLint on);
    // GL's state was changed elsewhere: the next call sends all of it.
    void forget() { known_ = false; }

private:
    static PipelineState glDefaults();
    // Makes GL hold what set_ says.
    void resync();

    PipelineState set_ = glDefaults();
    bool known_ = false;
};

}  // namespace plat::sdl
