#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/draw_state.h"
#include "platform/sdl/gl.h"

namespace plat::sdl {

// A vertex as the program reads it: in world space, with the material
// colours and the texture slot of the draw it came from.
struct StreamVertex {
    float position[4];
    float normal[3];
    gfx::Color diffuse;
    float u, v;
    float materialDiffuse[4];
    float materialAmbient[4];
    float materialEmissive[4];
    std::int32_t textureSlot;
};

// Consecutive draws waiting to go to GL as one indexed draw: the world
// transform is applied here and the material colours and texture slot go
// with each vertex, so draws that differ only there can share the draw. Triangles of every
// kind become lists, in the order and winding they had.
class GlDrawBatch {
public:
    // The GL primitive a draw of the type is sent as.
    static GLenum modeFor(std::uint32_t primitiveType);
    // Whether another draw of the mode can follow in the same GL draw; a
    // strip of lines cannot.
    static bool joinable(GLenum mode) { return mode != GL_LINE_STRIP; }

    bool empty() const { return indices_.empty(); }
    void add(const gfx::DrawState& state, const gfx::DrawGeometry& geometry, int textureSlot);
    const std::vector<StreamVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Keeps the room: a frame's batches reuse it.
    void clear();

private:
    void addVertices(const gfx::DrawState& state, const gfx::DrawGeometry& geometry, int textureSlot);
    void addIndices(const gfx::DrawGeometry& geometry, std::uint32_t base);

    std::vector<StreamVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace plat::sdl
