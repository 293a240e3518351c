/*
 * Implements locking and index reads over bytes held in memory. Vertex and index buffers forward
 * to the same BufferBytes, which checks the range, hands out a pointer straight into its storage
 * and counts the open locks; the flags argument is ignored.
 */
#include "platform/gfx/vertex_buffer.h"

#include <cstring>

#include "platform/gfx/device_constants.h"

namespace plat::gfx {

Result BufferBytes::lock(std::uint32_t offset, std::uint32_t size, void** data)
{
    if (data == nullptr) return INVALID_CALL;
    // Summed in 64 bits so that offset + size cannot wrap. With length 100, offset 120 and size 0
    // the subtraction does wrap and end comes out as 100, so only the separate offset test below
    // refuses that call.
    const std::uint64_t end = std::uint64_t{offset} + (size == 0 ? length() - std::uint64_t{offset} : size);
    if (offset > length() || end > length()) {
        *data = nullptr;
        return INVALID_CALL;
    }
    *data = bytes_.data() + offset;
    ++locks_;
    return OK;
}

Result BufferBytes::unlock()
{
    // Locks may overlap, and each needs its own unlock; one unlock too many is refused.
    if (locks_ == 0) return INVALID_CALL;
    --locks_;
    return OK;
}

Result VertexBuffer::lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t)
{
    return bytes_.lock(offset, size, data);
}

Result VertexBuffer::unlock() { return bytes_.unlock(); }

Result IndexBuffer::lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t)
{
    return bytes_.lock(offset, size, data);
}

Result IndexBuffer::unlock() { return bytes_.unlock(); }

std::uint32_t IndexBuffer::indexSize() const { return format_ == D3DFMT_INDEX32 ? 4 : 2; }

std::uint32_t IndexBuffer::index(std::uint32_t i) const
{
    // Any other format is read as 16 bits and widened. The caller keeps i below indexCount().
    if (format_ == D3DFMT_INDEX32) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes_.data() + std::size_t{i} * 4, 4);
        return value;
    }
    std::uint16_t value = 0;
    std::memcpy(&value, bytes_.data() + std::size_t{i} * 2, 2);
    return value;
}

}  // namespace plat::gfx
