/*
 * Draws a mesh from device buffers that mirror its vertex and index bytes in system memory. The
 * buffers are made on the first draw and filled again when the stale flag is set, after which
 * drawSubset binds them and issues one draw call per matching run of the attribute table.
 */
#include <cstring>

#include "platform/gfx/device.h"
#include "platform/gfx/device_constants.h"
#include "platform/gfxx/mesh.h"

namespace plat::gfxx {

namespace {

// The buffer must hold at least length bytes; refreshDeviceCopy passes the same sizes it creates
// the buffers with.
template <typename Buffer>
Result fill(Buffer& buffer, const std::uint8_t* bytes, std::uint32_t length)
{
    void* data = nullptr;
    const Result locked = buffer.lock(0, 0, &data, 0);
    if (failed(locked)) return locked;
    std::memcpy(data, bytes, length);
    return buffer.unlock();
}

}  // namespace

// Either buffer may still be null, if the mesh was never drawn or a creation failed.
Mesh::~Mesh()
{
    if (deviceVertices_ != nullptr) deviceVertices_->release();
    if (deviceIndices_ != nullptr) deviceIndices_->release();
}

// A buffer that already exists is reused, so after a failed index buffer creation the next attempt
// keeps the vertex buffer.
Result Mesh::refreshDeviceCopy()
{
    const auto vertexBytes = static_cast<std::uint32_t>(vertices_.size());
    const auto indexBytes = static_cast<std::uint32_t>(indices_.size());
    if (deviceVertices_ == nullptr) {
        const Result made = device_->createVertexBuffer(vertexBytes, gfx::D3DUSAGE_WRITEONLY, layout_.fvf,
                                                        gfx::D3DPOOL_MANAGED, &deviceVertices_, nullptr);
        if (failed(made)) return made;
    }
    if (deviceIndices_ == nullptr) {
        const std::uint32_t format = wide() ? gfx::D3DFMT_INDEX32 : gfx::D3DFMT_INDEX16;
        const Result made = device_->createIndexBuffer(indexBytes, gfx::D3DUSAGE_WRITEONLY, format,
                                                       gfx::D3DPOOL_MANAGED, &deviceIndices_, nullptr);
        if (failed(made)) return made;
    }
    Result result = fill(*deviceVertices_, vertices_.data(), vertexBytes);
    if (succeeded(result)) result = fill(*deviceIndices_, indices_.data(), indexBytes);
    // Cleared only once both fills succeeded, so a failed upload is tried again at the next draw.
    // The writable vertex accessors set the flag when called, not when written through: call them
    // again for edits made after a draw.
    if (succeeded(result)) deviceCopyStale_ = false;
    return result;
}

Result Mesh::drawSubset(std::uint32_t attribId)
{
    if (device_ == nullptr) return INVALID_CALL;
    if (deviceCopyStale_) {
        const Result refreshed = refreshDeviceCopy();
        if (failed(refreshed)) return refreshed;
    }
    device_->setStreamSource(0, deviceVertices_, 0, layout_.stride);
    device_->setFVF(layout_.fvf);
    device_->setIndices(deviceIndices_);
    Result result = OK;
    // Three indices per face turn a run with FaceStart 10 and FaceCount 4 into start index 30 and
    // 12 indices. A failed run does not stop the later ones, the first failure is returned, and an
    // id without runs gives OK.
    for (const AttributeRange& run : attributeTable_) {
        if (run.AttribId != attribId) continue;
        const Result drawn = device_->drawIndexedPrimitive(gfx::D3DPT_TRIANGLELIST, 0, run.VertexStart,
                                                           run.VertexCount, run.FaceStart * 3, run.FaceCount);
        if (succeeded(result)) result = drawn;
    }
    return result;
}

}  // namespace plat::gfxx
