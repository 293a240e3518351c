/*
 * Reproduces fixed-function lighting, linear fog and one texture stage with a single GL program.
 * programState condenses a draw state into a ProgramState, and apply sends the members that differ
 * from those last applied. The two steps are separate, so states can be compared with
 * sameProgramState before GL is touched. The program must be in use when apply runs, because
 * glUniform calls write to the current program. Material colours and the texture slot travel as
 * vertex attributes, so draws that differ in these can still have equal states.
 */
#include "platform/sdl/fixed_function_program.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "platform/gfx/render_states.h"
#include "platform/gfx/stage_states.h"
#include "platform/sdl/gl_shader_program.h"
#include "platform/sdl/same_bytes.h"

namespace plat::sdl {

namespace {

// Matrices are the game's row-vector ones sent as they are: GLSL reads them
// transposed, so M * v here is v x M there. Positions keep the w the world
// transform gave them.
const char* const VERTEX_SHADER = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aDiffuse;
layout(location = 3) in vec2 aTexCoord;
layout(location = 4) in vec4 aMaterialDiffuse;
layout(location = 5) in vec4 aMaterialAmbient;
layout(location = 6) in vec4 aMaterialEmissive;
layout(location = 7) in int aTextureSlot;

uniform mat4 uView, uProjection;
uniform bool uLighting, uLightEnabled, uNormalize;
uniform vec3 uAmbient, uLightDiffuse, uLightAmbient, uLightDirection;
uniform bool uDiffuseFromVertex, uAmbientFromVertex, uEmissiveFromVertex;
uniform bool uFog;
uniform float uFogStart, uFogEnd;

out vec4 vColor;
out vec2 vTexCoord;
out float vFog;
flat out int vTextureSlot;

void main()
{
    vec4 viewPosition = uView * aPosition;
    vec4 clip = uProjection * viewPosition;
    // Depth 0..w as the game's projection gives it, -w..w as GL clips.
    gl_Position = vec4(clip.x, clip.y, 2.0 * clip.z - clip.w, clip.w);
    vTexCoord = aTexCoord;
    vTextureSlot = aTextureSlot;

    if (uLighting) {
        vec4 diffuse = uDiffuseFromVertex ? aDiffuse : aMaterialDiffuse;
        vec4 ambient = uAmbientFromVertex ? aDiffuse : aMaterialAmbient;
        vec4 emissive = uEmissiveFromVertex ? aDiffuse : aMaterialEmissive;
        vec3 n = aNormal;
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

// The preamble supplies TEXTURE_SLOTS and SAMPLE_OTHER_SLOTS. An operation other than 2 or 3
// multiplies its arguments, and an argument other than 2 or 3 reads the vertex colour. A colour
// operation of 1 passes the vertex colour through and skips the alpha operation as well. Fog is
// blended in last and leaves alpha alone; a vFog of 1 means no fog.
const char* const FRAGMENT_SHADER = R"(
in vec4 vColor;
in vec2 vTexCoord;
in float vFog;
flat in int vTextureSlot;

uniform bool uHasTexture;
uniform sampler2D uTexture[TEXTURE_SLOTS];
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

// The texel of the texture the vertices' slot names.
vec4 sampled()
{
    vec4 texel = texture(uTexture[0], vTexCoord);
    SAMPLE_OTHER_SLOTS
    return texel;
}

void main()
{
    // A stage without a texture reads white.
    vec4 texel = uHasTexture ? sampled() : vec4(1.0);
    vec4 color = vColor;
    if (uColorOp != 1) {
        color.rgb = combine(uColorOp, argument(uColorArg1, texel), argument(uColorArg2, texel)).rgb;
        if (uAlphaOp != 1) color.a = combine(uAlphaOp, argument(uAlphaArg1, texel), argument(uAlphaArg2, texel)).a;
    }
    color.rgb = mix(uFogColor, color.rgb, vFog);
    fragColor = color;
}
)";

// The version, the slot count and the sampling of every slot past the first.
std::string preamble(int slots)
{
    // The version directive has to precede the rest of a shader's code, so this text must be put
    // in front of the source.
    std::string text = "#version 330 core\n#define TEXTURE_SLOTS " + std::to_string(slots) + "\n";
    text += "#define SAMPLE_OTHER_SLOTS";
    // GLSL 3.30 allows sampler arrays to be indexed by constant expressions only, so the choice of
    // slot is written out as one test per slot. For 3 slots the macro holds tests for 1 and 2; for
    // 1 slot it is empty, and sampled() keeps the texel of slot 0.
    for (int k = 1; k < slots; ++k) {
        const std::string n = std::to_string(k);
        text += " if (vTextureSlot == " + n + ") texel = texture(uTexture[" + n + "], vTexCoord);";
    }
    return text + "\n";
}

// Unpacks a colour with alpha in the top byte, then red, green and blue, into floats in the order
// r, g, b, a. 0x80FF4000 gives red 1.0, green 64/255 = 0.251, blue 0 and alpha 128/255 = 0.502.
// With 3 channels alpha is left out and out needs room for three floats.
void toColor(float* out, gfx::Color c, int channels)
{
    const int shifts[4] = {16, 8, 0, 24};
    for (int i = 0; i < channels; ++i) out[i] = static_cast<float>((c >> shifts[i]) & 0xFF) / 255.0f;
}

void toMatrix(float* out, const gfx::Matrix& m) { std::memcpy(out, &m.m[0][0], 16 * sizeof(float)); }

// A colour source that names the vertex's diffuse colour, when it has one.
bool fromVertex(const gfx::DrawState& s, std::uint32_t source)
{
    // When this is false the shader takes the colour from the material attribute instead.
    return s.colorVertex && s.hasDiffuse && source == gfx::D3DMCS_COLOR1;
}

// Scales a vector to length 1: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). A zero vector
// stays zero instead of dividing by zero, and as a light direction it then adds no diffuse light,
// since its dot product with any finite normal is 0.
gfx::Vector3 unit(const gfx::Vector3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? gfx::Vector3{v.x / length, v.y / length, v.z / length} : gfx::Vector3{};
}

}  // namespace

FixedFunctionProgram::FixedFunctionProgram(int textureSlots)
{
    const std::string head = preamble(textureSlots);
    program_ = linkShaderProgram((head + VERTEX_SHADER).c_str(), (head + FRAGMENT_SHADER).c_str());
    // A program that did not link stays 0: no uniform is looked up, and the destructor has nothing
    // to delete.
    if (program_ == 0) return;

    // The list fills u_ by position, so its order has to follow the order of that struct's
    // members. A new uniform must be added at the same place in both, or values would reach the
    // wrong uniforms.
    u_ = {location("uView"),
          location("uProjection"),
          location("uLighting"),
          location("uAmbient"),
          location("uLightEnabled"),
          location("uLightDiffuse"),
          location("uLightAmbient"),
          location("uLightDirection"),
          location("uDiffuseFromVertex"),
          location("uAmbientFromVertex"),
          location("uEmissiveFromVertex"),
          location("uNormalize"),
          location("uFog"),
          location("uFogStart"),
          location("uFogEnd"),
          location("uFogColor"),
          location("uHasTexture"),
          location("uColorOp"),
          location("uColorArg1"),
          location("uColorArg2"),
          location("uAlphaOp"),
          location("uAlphaArg1"),
          location("uAlphaArg2"),
          location("uTextureFactor")};
    // Needed before glUniform1iv, which writes to the program in use.
    use();
    GLint units[TEXTURE_SLOTS] = {};
    // Sampler k reads texture unit k. Sampler values stay with the program, so sending them once
    // is enough. textureSlots must not exceed TEXTURE_SLOTS, as glUniform1iv reads that many
    // entries of units.
    for (int k = 0; k < TEXTURE_SLOTS; ++k) units[k] = k;
    glUniform1iv(location("uTexture"), textureSlots, units);
}

FixedFunctionProgram::~FixedFunctionProgram()
{
    if (program_ != 0) glDeleteProgram(program_);
}

// Works on the stored bytes, so 0.0 and -0.0 count as different although they compare equal as
// floats.
bool sameProgramState(const ProgramState& a, const ProgramState& b) { return sameBytes(a, b); }

ProgramState programState(const gfx::DrawState& s)
{
    // Starts from zero, and the blocks below fill in lighting and fog values only when these are
    // on. Two draws that differ just in the settings of a disabled light therefore give equal
    // states.
    ProgramState p{};
    toMatrix(p.view, s.view);
    toMatrix(p.projection, s.projection);
    if (s.lighting) {
        p.lighting = 1;
        p.normalize = s.normalizeNormals ? 1 : 0;
        p.diffuseFromVertex = fromVertex(s, s.diffuseSource) ? 1 : 0;
        p.ambientFromVertex = fromVertex(s, s.ambientSource) ? 1 : 0;
        p.emissiveFromVertex = fromVertex(s, s.emissiveSource) ? 1 : 0;
        // Three channels, because the shader's ambient colour is a vec3 and the lit alpha comes
        // from the diffuse colour.
        toColor(p.ambient, s.ambient, 3);
        if (s.light0Enabled) {
            p.lightEnabled = 1;
            const gfx::ColorValue& d = s.light0.diffuse;
            const gfx::ColorValue& a = s.light0.ambient;
            // Normalised once here, since the shader uses the direction as it is. It points the
            // way the light travels, and the shader negates it before the dot product with the
            // normal.
            const gfx::Vector3 direction = unit(s.light0.direction);
            const float diffuse[3] = {d.r, d.g, d.b}, ambient[3] = {a.r, a.g, a.b};
            const float toward[3] = {direction.x, direction.y, direction.z};
            std::memcpy(p.lightDiffuse, diffuse, sizeof diffuse);
            std::memcpy(p.lightAmbient, ambient, sizeof ambient);
            std::memcpy(p.lightDirection, toward, sizeof toward);
        }
    }

    // Linear fog only; the table mode, when set, decides over the vertex mode.
    const std::uint32_t fogMode = s.fogTableMode != gfx::D3DFOG_NONE ? s.fogTableMode : s.fogVertexMode;
    // The shader keeps (end - depth) / (end - start) of the colour: with start 10 and end 50, a
    // depth of 20 keeps 30/40 = 0.75 and takes a quarter from the fog colour. Another fog mode
    // leaves fog at 0, which turns it off.
    if (s.fog && fogMode == gfx::D3DFOG_LINEAR) {
        p.fog = 1;
        p.fogStart = s.fogStart;
        p.fogEnd = s.fogEnd;
        toColor(p.fogColor, s.fogColor, 3);
    }

    // The state records whether there is a texture, not which one, so changing from one texture to
    // another does not change it.
    p.hasTexture = s.texture != nullptr ? 1 : 0;
    p.colorOp = static_cast<GLint>(s.stage0.colorOp);
    // Keeps the low four bits, which select the source: 0x12 becomes 2, the texel. Higher bits do
    // not reach the shader.
    p.colorArg1 = static_cast<GLint>(s.stage0.colorArg1 & 0xF);
    p.colorArg2 = static_cast<GLint>(s.stage0.colorArg2 & 0xF);
    p.alphaOp = static_cast<GLint>(s.stage0.alphaOp);
    p.alphaArg1 = static_cast<GLint>(s.stage0.alphaArg1 & 0xF);
    p.alphaArg2 = static_cast<GLint>(s.stage0.alphaArg2 & 0xF);
    // All four channels are needed here, because the alpha operation can read the factor too.
    toColor(p.textureFactor, s.textureFactor, 4);
    return p;
}

// Each uniform is sent when it differs from what the program holds.
void FixedFunctionProgram::apply(const ProgramState& p)
{
    // A reference, not a copy: applied_ must stay unchanged until the last comparison is done.
    const ProgramState& was = applied_;
    // Before the first call applied_ says nothing about the program's uniforms, so each member is
    // sent once regardless.
    const bool all = !anyApplied_;
    // Takes a pointer to a member, so one test serves integers, floats and arrays alike.
    auto changed = [&](const auto member) { return all || !sameBytes(p.*member, was.*member); };
    if (changed(&ProgramState::view)) glUniformMatrix4fv(u_.view, 1, GL_FALSE, p.view);
    if (changed(&ProgramState::projection)) glUniformMatrix4fv(u_.projection, 1, GL_FALSE, p.projection);
    // Bool uniforms can be set through glUniform1i, where 0 is false, so switches and stage
    // operations share one table. A new integer member needs a row here, or its changes never
    // reach the shader.
    const std::pair<GLint, GLint ProgramState::*> flags[] = {
        {u_.lighting, &ProgramState::lighting},
        {u_.lightEnabled, &ProgramState::lightEnabled},
        {u_.normalize, &ProgramState::normalize},
        {u_.diffuseFromVertex, &ProgramState::diffuseFromVertex},
        {u_.ambientFromVertex, &ProgramState::ambientFromVertex},
        {u_.emissiveFromVertex, &ProgramState::emissiveFromVertex},
        {u_.fog, &ProgramState::fog},
        {u_.hasTexture, &ProgramState::hasTexture},
        {u_.colorOp, &ProgramState::colorOp},
        {u_.colorArg1, &ProgramState::colorArg1},
        {u_.colorArg2, &ProgramState::colorArg2},
        {u_.alphaOp, &ProgramState::alphaOp},
        {u_.alphaArg1, &ProgramState::alphaArg1},
        {u_.alphaArg2, &ProgramState::alphaArg2},
    };
    for (const auto& [at, member] : flags)
        if (changed(member)) glUniform1i(at, p.*member);
    using Vector = float[3];
    // The alias Vector gives float[3] a name, so that a pointer to such a member can be a pair's
    // type.
    const std::pair<GLint, Vector ProgramState::*> vectors[] = {
        {u_.ambient, &ProgramState::ambient},
        {u_.lightDiffuse, &ProgramState::lightDiffuse},
        {u_.lightAmbient, &ProgramState::lightAmbient},
        {u_.lightDirection, &ProgramState::lightDirection},
        {u_.fogColor, &ProgramState::fogColor},
    };
    for (const auto& [at, member] : vectors)
        if (changed(member)) glUniform3fv(at, 1, p.*member);
    if (changed(&ProgramState::fogStart)) glUniform1f(u_.fogStart, p.fogStart);
    if (changed(&ProgramState::fogEnd)) glUniform1f(u_.fogEnd, p.fogEnd);
    if (changed(&ProgramState::textureFactor)) glUniform4fv(u_.textureFactor, 1, p.textureFactor);
    // Uniform values belong to the program object and survive a switch to another program, so this
    // record stays true as long as these uniforms are set through apply alone.
    applied_ = p;
    anyApplied_ = true;
}

}  // namespace plat::sdl
