#include "platform/sdl/fixed_function_program.h"

#include <cmath>
#include <cstdio>

#include "platform/gfx/fvf.h"
#include "platform/gfx/matrix_ops.h"
#include "platform/gfx/render_states.h"
#include "platform/gfx/stage_states.h"

namespace plat::sdl {

namespace {

// Matrices are the game's row-vector ones sent as they are: GLSL reads them
// transposed, so M * v here is v x M there.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aDiffuse;
layout(location = 3) in vec2 aTexCoord;

uniform mat4 uWorld, uView, uProjection;
uniform mat3 uNormalMatrix;
uniform bool uLighting, uLightEnabled, uNormalize;
uniform vec3 uAmbient, uLightDiffuse, uLightAmbient, uLightDirection;
uniform vec4 uMaterialDiffuse, uMaterialAmbient, uMaterialEmissive;
uniform bool uDiffuseFromVertex, uAmbientFromVertex, uEmissiveFromVertex;
uniform bool uFog;
uniform float uFogStart, uFogEnd;

out vec4 vColor;
out vec2 vTexCoord;
out float vFog;

void main()
{
    vec4 viewPosition = uView * (uWorld * vec4(aPosition, 1.0));
    vec4 clip = uProjection * viewPosition;
    // Depth 0..w as the game's projection gives it, -w..w as GL clips.
    gl_Position = vec4(clip.x, clip.y, 2.0 * clip.z - clip.w, clip.w);
    vTexCoord = aTexCoord;

    if (uLighting) {
        vec4 diffuse = uDiffuseFromVertex ? aDiffuse : uMaterialDiffuse;
        vec4 ambient = uAmbientFromVertex ? aDiffuse : uMaterialAmbient;
        vec4 emissive = uEmissiveFromVertex ? aDiffuse : uMaterialEmissive;
        vec3 n = uNormalMatrix * aNormal;
        if (uNormalize && dot(n, n) > 0.0) n = normalize(n);
        vec3 c = emissive.rgb + ambient.rgb * uAmbient;
        if (uLightEnabled)
            c += diffuse.rgb * uLightDiffuse * max(dot(n, -uLightDirection), 0.0) + ambient.rgb * uLightAmbient;
        vColor = vec4(clamp(c, 0.0, 1.0), clamp(diffuse.a, 0.0, 1.0));
    } else {
        vColor = aDiffuse;
    }

    vFog = 1.0;
    if (uFog) {
        float depth = viewPosition.z;
        vFog = uFogEnd > uFogStart ? clamp((uFogEnd - depth) / (uFogEnd - uFogStart), 0.0, 1.0)
                                   : (depth <= uFogEnd ? 1.0 : 0.0);
    }
}
)";

const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec4 vColor;
in vec2 vTexCoord;
in float vFog;

uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform int uColorOp, uColorArg1, uColorArg2, uAlphaOp, uAlphaArg1, uAlphaArg2;
uniform vec4 uTextureFactor;
uniform vec3 uFogColor;

out vec4 fragColor;

vec4 argument(int which, vec4 texel)
{
    if (which == 2) return texel;
    if (which == 3) return uTextureFactor;
    return vColor;  // diffuse, and the current colour of stage 0
}

vec4 combine(int op, vec4 a, vec4 b)
{
    if (op == 2) return a;
    if (op == 3) return b;
    return a * b;
}

void main()
{
    // A stage without a texture reads white.
    vec4 texel = uHasTexture ? texture(uTexture, vTexCoord) : vec4(1.0);
    vec4 color = vColor;
    if (uColorOp != 1) {
        color.rgb = combine(uColorOp, argument(uColorArg1, texel), argument(uColorArg2, texel)).rgb;
        if (uAlphaOp != 1) color.a = combine(uAlphaOp, argument(uAlphaArg1, texel), argument(uAlphaArg2, texel)).a;
    }
    color.rgb = mix(uFogColor, color.rgb, vFog);
    fragColor = color;
}
)";

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "plat: shader does not compile: %s\n", log);
    glDeleteShader(shader);
    return 0;
}

void setColor(GLint at, gfx::Color c)
{
    glUniform4f(at, static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
                static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>(c >> 24) / 255.0f);
}

void setColorRgb(GLint at, gfx::Color c)
{
    glUniform3f(at, static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
                static_cast<float>(c & 0xFF) / 255.0f);
}

void setColorValue(GLint at, const gfx::ColorValue& c) { glUniform4f(at, c.r, c.g, c.b, c.a); }

void setMatrix(GLint at, const gfx::Matrix& m) { glUniformMatrix4fv(at, 1, GL_FALSE, &m.m[0][0]); }

// A colour source that names the vertex's diffuse colour, when it has one.
bool fromVertex(const gfx::DrawState& s, std::uint32_t source)
{
    return s.colorVertex && s.hasDiffuse && source == gfx::D3DMCS_COLOR1;
}

gfx::Vector3 unit(const gfx::Vector3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? gfx::Vector3{v.x / length, v.y / length, v.z / length} : gfx::Vector3{};
}

}  // namespace

FixedFunctionProgram::FixedFunctionProgram()
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vertex != 0 && fragment != 0) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            std::fputs("plat: shader program does not link\n", stderr);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program_ == 0) return;

    u_ = {location("uWorld"),
          location("uView"),
          location("uProjection"),
          location("uNormalMatrix"),
          location("uLighting"),
          location("uAmbient"),
          location("uLightEnabled"),
          location("uLightDiffuse"),
          location("uLightAmbient"),
          location("uLightDirection"),
          location("uMaterialDiffuse"),
          location("uMaterialAmbient"),
          location("uMaterialEmissive"),
          location("uDiffuseFromVertex"),
          location("uAmbientFromVertex"),
          location("uEmissiveFromVertex"),
          location("uNormalize"),
          location("uFog"),
          location("uFogStart"),
          location("uFogEnd"),
          location("uFogColor"),
          location("uHasTexture"),
          location("uTexture"),
          location("uColorOp"),
          location("uColorArg1"),
          location("uColorArg2"),
          location("uAlphaOp"),
          location("uAlphaArg1"),
          location("uAlphaArg2"),
          location("uTextureFactor")};
}

FixedFunctionProgram::~FixedFunctionProgram()
{
    if (program_ != 0) glDeleteProgram(program_);
}

void FixedFunctionProgram::apply(const gfx::DrawState& s, bool hasTexture)
{
    // Blended vertices arrive in world space already.
    const gfx::Matrix world = s.blendedOnCpu ? gfx::Matrix::identity() : s.world;
    setMatrix(u_.world, world);
    setMatrix(u_.view, s.view);
    setMatrix(u_.projection, s.projection);
    const gfx::Matrix normals = gfx::normalMatrix(world);
    const float normal3[9] = {normals.m[0][0], normals.m[0][1], normals.m[0][2], normals.m[1][0], normals.m[1][1],
                              normals.m[1][2], normals.m[2][0], normals.m[2][1], normals.m[2][2]};
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal3);

    glUniform1i(u_.lighting, s.lighting ? 1 : 0);
    setColorRgb(u_.ambient, s.ambient);
    glUniform1i(u_.lightEnabled, s.light0Enabled ? 1 : 0);
    glUniform3f(u_.lightDiffuse, s.light0.diffuse.r, s.light0.diffuse.g, s.light0.diffuse.b);
    glUniform3f(u_.lightAmbient, s.light0.ambient.r, s.light0.ambient.g, s.light0.ambient.b);
    const gfx::Vector3 direction = unit(s.light0.direction);
    glUniform3f(u_.lightDirection, direction.x, direction.y, direction.z);
    setColorValue(u_.materialDiffuse, s.material.diffuse);
    setColorValue(u_.materialAmbient, s.material.ambient);
    setColorValue(u_.materialEmissive, s.material.emissive);
    glUniform1i(u_.diffuseFromVertex, fromVertex(s, s.diffuseSource) ? 1 : 0);
    glUniform1i(u_.ambientFromVertex, fromVertex(s, s.ambientSource) ? 1 : 0);
    glUniform1i(u_.emissiveFromVertex, fromVertex(s, s.emissiveSource) ? 1 : 0);
    glUniform1i(u_.normalize, s.normalizeNormals ? 1 : 0);

    // Linear fog only; the table mode, when set, decides over the vertex mode.
    const std::uint32_t fogMode = s.fogTableMode != gfx::D3DFOG_NONE ? s.fogTableMode : s.fogVertexMode;
    glUniform1i(u_.fog, s.fog && fogMode == gfx::D3DFOG_LINEAR ? 1 : 0);
    glUniform1f(u_.fogStart, s.fogStart);
    glUniform1f(u_.fogEnd, s.fogEnd);
    setColorRgb(u_.fogColor, s.fogColor);

    glUniform1i(u_.hasTexture, hasTexture ? 1 : 0);
    glUniform1i(u_.texture, 0);
    glUniform1i(u_.colorOp, static_cast<GLint>(s.stage0.colorOp));
    glUniform1i(u_.colorArg1, static_cast<GLint>(s.stage0.colorArg1 & 0xF));
    glUniform1i(u_.colorArg2, static_cast<GLint>(s.stage0.colorArg2 & 0xF));
    glUniform1i(u_.alphaOp, static_cast<GLint>(s.stage0.alphaOp));
    glUniform1i(u_.alphaArg1, static_cast<GLint>(s.stage0.alphaArg1 & 0xF));
    glUniform1i(u_.alphaArg2, static_cast<GLint>(s.stage0.alphaArg2 & 0xF));
    setColor(u_.textureFactor, s.textureFactor);
}

}  // namespace plat::sdl
