/*
 * Draws textured quads with plain GL calls in a context of its own, as a lower bound to compare
 * the device's drawing with. The constructor builds the back buffer, shader, vertex layout and
 * blend states once and leaves them bound in that context, so a frame needs just a clear, an
 * upload and one draw. setScene() must supply the texture, matrices and clear colour before
 * drawFrame(), and read() then fetches the picture. Each method switches to the private context on
 * entry and puts the earlier one back when it returns.
 */
#include "raw_quad_baseline.h"

#include <cstddef>

#include "platform/gfx/device_constants.h"
#include "platform/sdl/gl_shader_program.h"

namespace {

// The projection gives depths from 0 to w, while GL clips from -w to w, so z becomes 2z - w. With
// w = 10, depths 0, 5 and 10 become -10, 0 and 10.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in float aAlpha;
uniform mat4 uView, uProjection;
out vec2 vTexCoord;
out float vAlpha;
void main()
{
    vec4 clip = uProjection * (uView * aPosition);
    gl_Position = vec4(clip.x, clip.y, 2.0 * clip.z - clip.w, clip.w);
    vTexCoord = aTexCoord;
    vAlpha = aAlpha;
}
)";

const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec2 vTexCoord;
in float vAlpha;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vTexCoord) * vec4(1.0, 1.0, 1.0, vAlpha); }
)";

}  // namespace

// The current context is noted before the new one is created, because SDL makes a new context
// current. The members are initialised in the order of their declaration, so theirs_ must stay
// declared ahead of mine_. After a failure here ready() returns false.
RawQuadBaseline::RawQuadBaseline(SDL_Window* window, std::uint32_t width, std::uint32_t height)
    : window_(window), theirs_(SDL_GL_GetCurrentContext()), mine_(SDL_GL_CreateContext(window))
{
    if (mine_ == nullptr) return;
    const InOwnContext own(*this);
    backBuffer_ = std::make_unique<plat::sdl::GlBackBuffer>(width, height, false, plat::gfx::D3DFMT_D16, true);
    program_ = plat::sdl::linkShaderProgram(VERTEX_SHADER, FRAGMENT_SHADER);
    if (program_ == 0) return;
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    // Seven floats make a vertex of 28 bytes: the position starts at byte 0, the texture
    // coordinates at 16 and the alpha at 24.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, alpha)));
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture gets a single level. With this limit and a filter that uses no mipmaps it counts
    // as complete; GL's default filter would expect the smaller levels as well.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    // The game's start-up states for these quads: additive, depth tested and
    // written, nothing culled.
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    glEnable(GL_BLEND);
    // The source is scaled by its alpha and added to what is there: 0.5 at alpha 0.5 over 0.2
    // gives 0.45.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
}

RawQuadBaseline::~RawQuadBaseline()
{
    if (mine_ == nullptr) return;
    {
        // The GL objects can be deleted only while their own context is current, and that includes
        // the back buffer. The block ends before the context is deleted, so the other context is
        // current again by then. Names still at 0 after a failed start are ignored by GL.
        const InOwnContext own(*this);
        glDeleteTextures(1, &texture_);
        glDeleteBuffers(1, &buffer_);
        glDeleteVertexArrays(1, &vertexArray_);
        if (program_ != 0) glDeleteProgram(program_);
        backBuffer_.reset();
    }
    SDL_GL_DeleteContext(mine_);
}

void RawQuadBaseline::setScene(const std::vector<std::uint32_t>& texels, std::uint32_t textureSize,
                               const plat::gfx::Matrix& view, const plat::gfx::Matrix& projection,
                               std::uint32_t clearColour)
{
    const InOwnContext own(*this);
    const auto size = static_cast<GLsizei>(textureSize);
    // On a little-endian machine an A8R8G8B8 texel lies in memory as blue, green, red, alpha,
    // which is what GL_BGRA with bytes reads. The vector must hold textureSize * textureSize
    // texels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    // The matrices are stored for row vectors, row by row. Sent without transposing, GL reads the
    // rows as columns, which suits the shader's matrix-times-vector order.
    glUniformMatrix4fv(glGetUniformLocation(program_, "uView"), 1, GL_FALSE, &view.m[0][0]);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uProjection"), 1, GL_FALSE, &projection.m[0][0]);
    // Picks red, green, blue and alpha out of an ARGB value. 0xFF202020 gives 32 / 255, about
    // 0.125, for each colour and 1.0 for alpha.
    const int shifts[4] = {16, 8, 0, 24};
    for (int i = 0; i < 4; ++i) clear_[i] = static_cast<float>((clearColour >> shifts[i]) & 0xFF) / 255.0f;
}

void RawQuadBaseline::drawFrame(const std::vector<Vertex>& vertices)
{
    const InOwnContext own(*this);
    backBuffer_->bind();
    glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    // Waits until GL has finished, so that a caller's timing covers the drawing and not just the
    // handing over of commands.
    glFinish();
}

std::vector<std::uint8_t> RawQuadBaseline::read() const
{
    const InOwnContext own(*this);
    return backBuffer_->read();
}
