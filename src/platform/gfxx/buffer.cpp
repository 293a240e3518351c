/*
 * Allocates reference-counted byte blocks without throwing, so running out of memory reaches the
 * caller as a Result.
 */
#include "platform/gfxx/buffer.h"

#include <new>

namespace plat::gfxx {

// The trailing () zero-fills the block. A size of 0 still allocates one byte, so a null pointer
// means only a failed allocation.
Buffer::Buffer(std::size_t size) : bytes_(new (std::nothrow) unsigned char[size == 0 ? 1 : size]()), size_(size) {}

Result createBuffer(std::size_t size, Buffer** buffer)
{
    if (buffer == nullptr) return INVALID_CALL;
    *buffer = nullptr;
    auto* made = new (std::nothrow) Buffer(size);
    if (made == nullptr) return OUT_OF_MEMORY;
    if (made->bytes_ == nullptr) {
        made->release();
        return OUT_OF_MEMORY;
    }
    *buffer = made;
    return OK;
}

}  // namespace plat::gfxx
