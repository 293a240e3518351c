/*
 * Holds vertex and index data as zero-filled byte blocks whose length is fixed at construction.
 * VertexBuffer and IndexBuffer are reference-counted shells that each own one BufferBytes and pass
 * locking and data access on to it; IndexBuffer adds the format that decides how wide an index is.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfx {

// Vertex or index bytes kept in memory; the device reads them at each draw.
class BufferBytes {
public:
    explicit BufferBytes(std::uint32_t length) : bytes_(length, 0) {}

    // A size of 0 locks from the offset to the end.
    Result lock(std::uint32_t offset, std::uint32_t size, void** data);
    Result unlock();

    // The cast loses nothing, since the length was given as 32 bits.
    std::uint32_t length() const { return static_cast<std::uint32_t>(bytes_.size()); }
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    std::vector<std::uint8_t> bytes_;
    // Locks not yet undone. The count only decides whether unlock succeeds; data() can be read
    // while it is above 0.
    std::uint32_t locks_ = 0;
};

class VertexBuffer : public RefCounted {
public:
    explicit VertexBuffer(std::uint32_t length) : bytes_(length) {}

    virtual Result lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags);
    virtual Result unlock();

    std::uint32_t length() const { return bytes_.length(); }
    const std::uint8_t* data() const { return bytes_.data(); }

protected:
    // Protected, so outside code can neither delete a buffer directly nor place one on the stack.
    ~VertexBuffer() override = default;

private:
    BufferBytes bytes_;
};

class IndexBuffer : public RefCounted {
public:
    IndexBuffer(std::uint32_t length, std::uint32_t format) : bytes_(length), format_(format) {}

    virtual Result lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags);
    virtual Result unlock();

    std::uint32_t length() const { return bytes_.length(); }
    std::uint32_t format() const { return format_; }
    std::uint32_t indexSize() const;
    // Counts whole indices only: 7 bytes of 16-bit indices give 3, and the odd byte is left out.
    std::uint32_t indexCount() const { return length() / indexSize(); }
    std::uint32_t index(std::uint32_t i) const;

protected:
    ~IndexBuffer() override = default;

private:
    BufferBytes bytes_;
    std::uint32_t format_;
};

}  // namespace plat::gfx
