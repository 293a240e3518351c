#pragma once

#include "platform/gfx/draw_state.h"
#include "platform/sdl/gl.h"

namespace plat::sdl {

// The one shader pair that stands in for the fixed-function pipeline: one
// directional light with the ambient render state, material colours from
// the material or the vertex, linear fog on view depth before blending,
// and texture stage 0 with the select and modulate operations.
class FixedFunctionProgram {
public:
    FixedFunctionProgram();
    ~FixedFunctionProgram();
    FixedFunctionProgram(const FixedFunctionProgram&) = delete;
    FixedFunctionProgram& operator=(const FixedFunctionProgram&) = delete;

    bool ready() const { return program_ != 0; }
    void use() const { glUseProgram(program_); }
    // Every uniform from the draw's state; the texture is on unit 0.
    void apply(const gfx::DrawState& state, bool hasTexture);

private:
    GLint location(const char* name) const { return glGetUniformLocation(program_, name); }

    GLuint program_ = 0;
    struct {
        GLint world, view, projection, normalMatrix;
        GLint lighting, ambient, lightEnabled, lightDiffuse, lightAmbient, lightDirection;
        GLint materialDiffuse, materialAmbient, materialEmissive;
        GLint diffuseFromVertex, ambientFromVertex, emissiveFromVertex, normalize;
        GLint fog, fogStart, fogEnd, fogColor;
        GLint hasTexture, texture, colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2, textureFactor;
    } u_{};
};

}  // namespace plat::sdl
