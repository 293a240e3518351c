/*
 * Checks scene, clear, draw and present calls against the stored state and passes the work on to
 * the back end's render methods. A draw from a stream runs through checkDrawable, a bounds test of
 * its vertices, assembly into vertices_ and the gathering of a DrawState, in that order. Draws
 * need an open scene, while clear and present don't ask for one. A call that fails a check returns
 * before the back end hears of it. The draws share vertices_ as working storage, so its contents
 * last only until the next draw.
 */
#include <algorithm>
#include <limits>

#include "platform/gfx/device.h"
#include "platform/gfx/fvf.h"

namespace plat::gfx {

namespace {

constexpr std::uint32_t CLEAR_FLAGS = D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL;

// D24S8 is the only depth format accepted at creation that carries stencil bits.
bool hasStencil(std::uint32_t depthFormat) { return depthFormat == D3DFMT_D24S8; }

// Turns a position and size into edges, with right and bottom exclusive: x 10 and width 100 give
// left 10 and right 110.
win::Rect viewportRect(const Viewport& v)
{
    return win::Rect{static_cast<std::int32_t>(v.x), static_cast<std::int32_t>(v.y),
                     static_cast<std::int32_t>(v.x + v.width), static_cast<std::int32_t>(v.y + v.height)};
}

}  // namespace

Result Device::beginScene()
{
    if (state_.inScene) return INVALID_CALL;
    state_.inScene = true;
    return OK;
}

Result Device::endScene()
{
    if (!state_.inScene) return INVALID_CALL;
    state_.inScene = false;
    return OK;
}

Result Device::clear(std::uint32_t count, const win::Rect* rects, std::uint32_t flags, Color color, float z,
                     std::uint32_t)
{
    // The count and the pointer must agree: a count of 0 goes with null, and any other count needs
    // an array.
    if (flags == 0 || (flags & ~CLEAR_FLAGS) != 0 || (count == 0) != (rects == nullptr)) return INVALID_CALL;
    const PresentParameters& pp = creation_.parameters;
    if ((flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) != 0 && pp.enableAutoDepthStencil == 0) return INVALID_CALL;
    if ((flags & D3DCLEAR_STENCIL) != 0 && !hasStencil(pp.autoDepthStencilFormat)) return INVALID_CALL;
    // Written as a negated range so that a NaN depth fails too, as every comparison with NaN is
    // false.
    if (!(z >= 0.0f && z <= 1.0f)) return INVALID_CALL;

    const win::Rect view = viewportRect(state_.viewport);
    if (count == 0) {
        renderClear(view, flags, color, z);
        return OK;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        // The overlap of the rectangle and the viewport: a viewport from 0 to 640 and a rectangle
        // from 600 to 700 leave 600 to 640.
        const win::Rect area{std::max(view.left, rects[i].left), std::max(view.top, rects[i].top),
                             std::min(view.right, rects[i].right), std::min(view.bottom, rects[i].bottom)};
        // A rectangle that is empty or misses the viewport is skipped, and the call still
        // succeeds.
        if (area.left < area.right && area.top < area.bottom) renderClear(area, flags, color, z);
    }
    return OK;
}

Result Device::present(const win::Rect* sourceRect, const win::Rect* destRect, win::Window* overrideWindow, const void*)
{
    if (sourceRect != nullptr || destRect != nullptr || overrideWindow != nullptr) return INVALID_CALL;
    renderPresent();
    // Counted after the back end returns, so the new number appears only once renderPresent has
    // finished.
    ++presents_;
    return OK;
}

// The tests shared by both stream draws. It fills in layout for the caller, who may use it only
// after OK, and it guarantees a bound stream, which vertexInStream dereferences without asking.
Result Device::checkDrawable(std::uint32_t primitiveType, std::uint32_t primitiveCount, FvfLayout& layout) const
{
    // The cap also keeps vertex counts small: a list of 0xFFFFF triangles has 3,145,725 vertices,
    // so narrowing the count to 32 bits later loses nothing.
    if (!state_.inScene || primitiveCount == 0 || primitiveCount > creation_.caps.maxPrimitiveCount)
        return INVALID_CALL;
    if (verticesForPrimitives(primitiveType, primitiveCount) == 0 || state_.stream0 == nullptr) return INVALID_CALL;
    layout = fvfLayout(state_.fvf);
    if (!layout.valid || state_.stream0Stride < layout.size) return INVALID_CALL;
    return OK;
}

// Tests the end of the vertex's own data, not of its stride, so the last vertex needs no padding.
// With offset 0, stride 32 and size 24, vertex 3 ends at 96 + 24 = 120 and fits a buffer of 120
// bytes. The 64-bit sum keeps large products from wrapping at 32 bits.
bool Device::vertexInStream(std::int64_t vertex, const FvfLayout& layout) const
{
    if (vertex < 0) return false;
    const std::uint64_t end =
        std::uint64_t{state_.stream0Offset} + static_cast<std::uint64_t>(vertex) * state_.stream0Stride + layout.size;
    return end <= state_.stream0->length();
}

Result Device::drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex, std::uint32_t primitiveCount)
{
    FvfLayout layout;
    if (const Result r = checkDrawable(primitiveType, primitiveCount, layout); failed(r)) return r;
    const std::uint64_t count = verticesForPrimitives(primitiveType, primitiveCount);
    // Testing the last vertex covers the ones before it: start 10 and count 6 test vertex 15.
    if (!vertexInStream(std::int64_t{startVertex} + static_cast<std::int64_t>(count) - 1, layout)) return INVALID_CALL;

    const std::uint8_t* stream = state_.stream0->data() + state_.stream0Offset;
    assembler_.assemble(state_, layout, stream, state_.stream0Stride, startVertex, static_cast<std::uint32_t>(count),
                        vertices_);
    const DrawState drawState = assembleDrawState(state_, layout, VertexAssembler::blendActive(state_));
    renderDraw(drawState, DrawGeometry{primitiveType, primitiveCount, vertices_, {}});
    return OK;
}

// Finds the vertex range from the indices themselves, then rebases them onto it. Base 100 with
// indices 4, 2, 7 reaches vertices 104, 102, 107; the six vertices from 102 to 107 are assembled
// and the indices become 2, 0, 5.
Result Device::drawIndexedPrimitive(std::uint32_t primitiveType, std::int32_t baseVertexIndex, std::uint32_t,
                                    std::uint32_t, std::uint32_t startIndex, std::uint32_t primitiveCount)
{
    FvfLayout layout;
    if (const Result r = checkDrawable(primitiveType, primitiveCount, layout); failed(r)) return r;
    if (state_.indices == nullptr) return INVALID_CALL;
    const std::uint64_t count = verticesForPrimitives(primitiveType, primitiveCount);
    if (std::uint64_t{startIndex} + count > state_.indices->indexCount()) return INVALID_CALL;

    // Only the vertices the indices reach are read, each checked first.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    std::int64_t highest = -1;
    indices_.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The base may be negative, so the sum is signed and a result below 0 is turned down by
        // vertexInStream.
        const std::int64_t vertex = std::int64_t{baseVertexIndex} + state_.indices->index(startIndex + i);
        if (!vertexInStream(vertex, layout)) return INVALID_CALL;
        lowest = std::min(lowest, vertex);
        highest = std::max(highest, vertex);
        indices_[i] = static_cast<std::uint32_t>(vertex);
    }
    // vertices_ starts at the lowest vertex, so the indices must count from there.
    for (std::uint32_t& index : indices_) index -= static_cast<std::uint32_t>(lowest);

    const std::uint8_t* stream = state_.stream0->data() + state_.stream0Offset;
    assembler_.assemble(state_, layout, stream, state_.stream0Stride, static_cast<std::uint32_t>(lowest),
                        static_cast<std::uint32_t>(highest - lowest + 1), vertices_);
    const DrawState drawState = assembleDrawState(state_, layout, VertexAssembler::blendActive(state_));
    renderDraw(drawState, DrawGeometry{primitiveType, primitiveCount, vertices_, indices_});
    return OK;
}

// Needs no stream or vertex format, so it skips checkDrawable. The corners must run round the
// outline, because the fan draws 0, 1, 2 and then 0, 2, 3.
Result Device::drawScreenQuad(const ScreenQuad& quad)
{
    if (!state_.inScene) return INVALID_CALL;
    vertices_.resize(4);
    for (int i = 0; i < 4; ++i)
        vertices_[static_cast<std::size_t>(i)] =
            DrawVertex{Vector3{quad.x[i], quad.y[i], 0.0f}, Vector3{}, quad.color, quad.u[i], quad.v[i]};
    const DrawState drawState = screenDrawState(state_, quad, backBufferWidth(), backBufferHeight());
    renderDraw(drawState, DrawGeometry{D3DPT_TRIANGLEFAN, 2, vertices_, {}});
    return OK;
}

}  // namespace plat::gfx
