#pragma once

#include "platform/gfx/draw_state.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/gl_texture_slots.h"

namespace plat::sdl {

// What the program reads from uniforms, as uploaded: a draw's state with
// what the draw does not use set to zero, so that draws differing only
// there share one upload (and can share one GL draw). Every member is four
// bytes: two of them compare by their bytes.
struct ProgramState {
    float view[16];
    float projection[16];
    GLint lighting, lightEnabled, normalize;
    GLint diffuseFromVertex, ambientFromVertex, emissiveFromVertex;
    float ambient[3], lightDiffuse[3], lightAmbient[3], lightDirection[3];
    GLint fog;
    float fogStart, fogEnd;
    float fogColor[3];
    GLint hasTexture;
    GLint colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
    float textureFactor[4];
};

bool sameProgramState(const ProgramState& a, const ProgramState& b);
ProgramState programState(const gfx::DrawState& state);

// The one shader pair that stands in for the fixed-function pipeline: one
// directional light with the ambient render state, material colours from
// the material or the vertex, linear fog on view depth before blending,
// and texture stage 0 with the select and modulate operations. Vertices
// arrive in world space with their material colours and the slot of their
// texture: what differs from one object to the next travels per vertex.
// Each slot a program samples costs every fragment a texture read, so
// there is one program for each number of slots in use.
class FixedFunctionProgram {
public:
    // Slot k reads unit k; 1 to TEXTURE_SLOTS slots.
    explicit FixedFunctionProgram(int textureSlots);
    ~FixedFunctionProgram();
    FixedFunctionProgram(const FixedFunctionProgram&) = delete;
    FixedFunctionProgram& operator=(const FixedFunctionProgram&) = delete;

    bool ready() const { return program_ != 0; }
    void use() const { glUseProgram(program_); }
    // Uploads the uniforms that differ from the last state applied; the
    // texture is on unit 0.
    void apply(const ProgramState& state);

private:
    GLint location(const char* name) const { return glGetUniformLocation(program_, name); }

    GLuint program_ = 0;
    struct {
        GLint view, projection;
        GLint lighting, ambient, lightEnabled, lightDiffuse, lightAmbient, lightDirection;
        GLint diffuseFromVertex, ambientFromVertex, emissiveFromVertex, normalize;
        GLint fog, fogStart, fogEnd, fogColor;
        GLint hasTexture, colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2, textureFactor;
    } u_{};
    ProgramState applied_{};
    bool anyApplied_ = false;
};

}  // namespace plat::sdl
