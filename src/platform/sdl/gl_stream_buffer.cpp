/*
 * Streams vertices and indices into two GL buffers and draws from wherever they landed. The
 * constructor records the vertex layout and the index buffer in one vertex array; draw appends
 * both kinds of data and passes their offsets to one indexed draw call. append and draw bind
 * nothing themselves, so they rely on the constructor's vertex array and vertex buffer still being
 * bound.
 */
#include "platform/sdl/gl_stream_buffer.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace plat::sdl {

GlStreamBuffer::GlStreamBuffer()
{
    glGenVertexArrays(1, &vertexArray_);
    // Bound before the buffers because the index buffer binding is stored in the vertex array. The
    // vertex buffer is instead captured by each attribute pointer call below, while it is bound.
    glBindVertexArray(vertexArray_);
    for (Ring* ring : {&vertices_, &indices_}) {
        glGenBuffers(1, &ring->name);
        glBindBuffer(ring->target, ring->name);
        glBufferData(ring->target, static_cast<GLsizeiptr>(ring->capacity), nullptr, GL_STREAM_DRAW);
    }
    constexpr auto stride = static_cast<GLsizei>(sizeof(StreamVertex));
    auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalized, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 4, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, position));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, normal));
    // 0xAARRGGBB lies in memory as B, G, R, A: GL's BGRA attribute order.
    attribute(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(StreamVertex, diffuse));
    attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, u));
    attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, materialDiffuse));
    attribute(5, 4, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, materialAmbient));
    attribute(6, 4, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, materialEmissive));
    glEnableVertexAttribArray(7);
    glVertexAttribIPointer(7, 1, GL_INT, stride, reinterpret_cast<const void*>(offsetof(StreamVertex, textureSlot)));
}

GlStreamBuffer::~GlStreamBuffer()
{
    glDeleteBuffers(1, &indices_.name);
    glDeleteBuffers(1, &vertices_.name);
    glDeleteVertexArrays(1, &vertexArray_);
}

std::size_t GlStreamBuffer::append(Ring& ring, const void* data, std::size_t bytes)
{
    if (ring.used + bytes > ring.capacity) {
        // Data larger than the whole ring grows it to the next power of two: 5 MiB into a 4 MiB
        // ring makes it 8 MiB. Capacity does not shrink again.
        ring.capacity = std::max(ring.capacity, std::bit_ceil(bytes));
        glBufferData(ring.target, static_cast<GLsizeiptr>(ring.capacity), nullptr, GL_STREAM_DRAW);
        ring.used = 0;
    }
    const std::size_t at = ring.used;
    glBufferSubData(ring.target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
    ring.used += bytes;
    return at;
}

// Each draw's vertices start on a whole vertex, so one base vertex reaches them.
void GlStreamBuffer::draw(GLenum mode, const std::vector<StreamVertex>& vertices,
                          const std::vector<std::uint32_t>& indices)
{
    // This ring takes whole StreamVertex arrays and restarts at 0, so the division below is exact:
    // after draws of 100 and 200 vertices, the next has base vertex 300.
    const std::size_t vertexAt = append(vertices_, vertices.data(), vertices.size() * sizeof(StreamVertex));
    const std::size_t indexAt = append(indices_, indices.data(), indices.size() * sizeof(std::uint32_t));
    glDrawElementsBaseVertex(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(indexAt),
                             static_cast<GLint>(vertexAt / sizeof(StreamVertex)));
}

}  // namespace plat::sdl
