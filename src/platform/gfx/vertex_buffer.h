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

    std::uint32_t length() const { return static_cast<std::uint32_t>(bytes_.size()); }
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t locks_ = 0;
};

class VertexBuffer : public RefCounted {
public:
    VertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, std::uint32_t pool)
        : bytes_(length), usage_(usage), fvf_(fvf), pool_(pool)
    {
    }

    virtual Result lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags);
    virtual Result unlock();

    std::uint32_t length() const { return bytes_.length(); }
    std::uint32_t usage() const { return usage_; }
    std::uint32_t fvf() const { return fvf_; }
    std::uint32_t pool() const { return pool_; }
    const std::uint8_t* data() const { return bytes_.data(); }

protected:
    ~VertexBuffer() override = default;

private:
    BufferBytes bytes_;
    std::uint32_t usage_;
    std::uint32_t fvf_;
    std::uint32_t pool_;
};

class IndexBuffer : public RefCounted {
public:
    IndexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format, std::uint32_t pool)
        : bytes_(length), usage_(usage), format_(format), pool_(pool)
    {
    }

    virtual Result lock(std::uint32_t offset, std::uint32_t size, void** data, std::uint32_t flags);
    virtual Result unlock();

    std::uint32_t length() const { return bytes_.length(); }
    std::uint32_t usage() const { return usage_; }
    std::uint32_t format() const { return format_; }
    std::uint32_t pool() const { return pool_; }
    std::uint32_t indexSize() const;
    std::uint32_t indexCount() const { return length() / indexSize(); }
    std::uint32_t index(std::uint32_t i) const;

protected:
    ~IndexBuffer() override = default;

private:
    BufferBytes bytes_;
    std::uint32_t usage_;
    std::uint32_t format_;
    std::uint32_t pool_;
};

}  // namespace plat::gfx
