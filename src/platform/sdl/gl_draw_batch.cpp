/*
 * Turns draws into one growing vertex array and one index array that a single indexed GL draw can
 * consume. Each added draw has its vertices moved to world space and stamped with material and
 * texture slot, then its primitives rewritten as indices offset to where its vertices begin. The
 * batch does not check that draws fit together: the caller compares mode and state first, and
 * clears the batch once it is sent.
 */
#include "platform/sdl/gl_draw_batch.h"

#include "platform/gfx/device_constants.h"
#include "platform/gfx/matrix_ops.h"

namespace plat::sdl {

namespace {

void toFloats(float (&out)[4], const gfx::ColorValue& c)
{
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

}  // namespace

GLenum GlDrawBatch::modeFor(std::uint32_t primitiveType)
{
    switch (primitiveType) {
        case gfx::D3DPT_POINTLIST:
            return GL_POINTS;
        case gfx::D3DPT_LINELIST:
            return GL_LINES;
        case gfx::D3DPT_LINESTRIP:
            return GL_LINE_STRIP;
        // Strips and fans end up here as well as lists, because addIndices rewrites them as
        // separate triangles.
        default:
            return GL_TRIANGLES;
    }
}

void GlDrawBatch::add(const gfx::DrawState& state, const gfx::DrawGeometry& geometry, int textureSlot)
{
    // Taken before the vertices are appended, since the draw's own indices count from zero: after
    // a draw of 4 vertices, index 2 of the next becomes 6.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    addVertices(state, geometry, textureSlot);
    addIndices(geometry, base);
}

// Points as p x World with w = 1 and the w it gives kept; normals by the
// world's normal matrix. Blended vertices are in world space already.
// Without lighting, neither the normal nor the material is read.
void GlDrawBatch::addVertices(const gfx::DrawState& state, const gfx::DrawGeometry& geometry, int textureSlot)
{
    const gfx::Matrix world = state.blendedOnCpu ? gfx::Matrix::identity() : state.world;
    const auto& m = world.m;
    const bool lit = state.lighting;
    const gfx::Matrix normals = lit ? gfx::normalMatrix(world) : gfx::Matrix::identity();
    // One vertex is reused for the whole draw, so slot and material are filled in once; unlit
    // draws leave the material colours zero.
    StreamVertex out{};
    out.textureSlot = textureSlot;
    if (lit) {
        toFloats(out.materialDiffuse, state.material.diffuse);
        toFloats(out.materialAmbient, state.material.ambient);
        toFloats(out.materialEmissive, state.material.emissive);
    }
    for (const gfx::DrawVertex& v : geometry.vertices) {
        const gfx::Vector3& p = v.position;
        // Row vector times matrix: the translation sits in row 3, and i picks the column.
        for (int i = 0; i < 4; ++i) out.position[i] = p.x * m[0][i] + p.y * m[1][i] + p.z * m[2][i] + m[3][i];
        const gfx::Vector3 n = lit ? gfx::transformDirection(v.normal, normals) : v.normal;
        out.normal[0] = n.x;
        out.normal[1] = n.y;
        out.normal[2] = n.z;
        out.diffuse = v.diffuse;
        out.u = v.u;
        out.v = v.v;
        vertices_.push_back(out);
    }
}

// As many primitives as the vertices (or indices) handed over make, the way
// GL counts them.
void GlDrawBatch::addIndices(const gfx::DrawGeometry& geometry, std::uint32_t base)
{
    const bool indexed = !geometry.indices.empty();
    const auto count = static_cast<std::uint32_t>(indexed ? geometry.indices.size() : geometry.vertices.size());
    auto at = [&](std::uint32_t k) { return base + (indexed ? geometry.indices[k] : k); };
    // The guard keeps the unsigned subtraction from wrapping when there are fewer than three
    // vertices.
    const std::uint32_t triangles = count >= 3 ? count - 2 : 0;
    switch (geometry.primitiveType) {
        case gfx::D3DPT_TRIANGLESTRIP:
            // Every other triangle of a strip turns the other way round.
            for (std::uint32_t k = 0; k < triangles; ++k) {
                // Swapping the first two corners of odd triangles keeps the winding uniform: four
                // vertices give 0,1,2 and 2,1,3.
                const bool odd = (k & 1) != 0;
                indices_.insert(indices_.end(), {at(odd ? k + 1 : k), at(odd ? k : k + 1), at(k + 2)});
            }
            return;
        case gfx::D3DPT_TRIANGLEFAN:
            for (std::uint32_t k = 0; k < triangles; ++k) indices_.insert(indices_.end(), {at(0), at(k + 1), at(k + 2)});
            return;
        case gfx::D3DPT_TRIANGLELIST:
            // An incomplete last triangle is dropped, as it would otherwise take its missing
            // corners from the next draw in the batch: 7 vertices yield 6 indices.
            for (std::uint32_t k = 0; k < count - count % 3; ++k) indices_.push_back(at(k));
            return;
        case gfx::D3DPT_LINELIST:
            for (std::uint32_t k = 0; k < count - count % 2; ++k) indices_.push_back(at(k));
            return;
        // Points and line strips keep their order unchanged.
        default:
            for (std::uint32_t k = 0; k < count; ++k) indices_.push_back(at(k));
            return;
    }
}

void GlDrawBatch::clear()
{
    vertices_.clear();
    indices_.clear();
}

}  // namespace plat::sdl
