#pragma once

#include <cstddef>
#include <memory>

#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfxx {

// A block of bytes handed out by the model functions (bone combinations);
// aligned for any record.
class Buffer final : public RefCounted {
public:
    void* getBufferPointer() { return bytes_.get(); }
    const void* getBufferPointer() const { return bytes_.get(); }
    std::size_t getBufferSize() const { return size_; }

private:
    explicit Buffer(std::size_t size);
    ~Buffer() override = default;

    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_;

    friend Result createBuffer(std::size_t size, Buffer** buffer);
};

// A zero-filled buffer of `size` bytes.
Result createBuffer(std::size_t size, Buffer** buffer);

}  // namespace plat::gfxx
