#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/gl.h"
#include "platform/sdl/gl_draw_batch.h"

namespace plat::sdl {

// One vertex buffer and one index buffer of lasting size that each draw's
// data is appended to; when one is full its storage is handed back to the
// driver whole (it may still be drawing from it) and filling starts over.
class GlStreamBuffer {
public:
    GlStreamBuffer();
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    void draw(GLenum mode, const std::vector<StreamVertex>& vertices, const std::vector<std::uint32_t>& indices);

private:
    struct Ring {
        GLenum target;
        GLuint name = 0;
        std::size_t capacity;
        std::size_t used = 0;
    };
    // Where in the buffer the bytes went.
    static std::size_t append(Ring& ring, const void* data, std::size_t bytes);

    GLuint vertexArray_ = 0;
    Ring vertices_{GL_ARRAY_BUFFER, 0, std::size_t{4} << 20};
    Ring indices_{GL_ELEMENT_ARRAY_BUFFER, 0, std::size_t{1} << 20};
};

}  // namespace plat::sdl
