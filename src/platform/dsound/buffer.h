#pragma once

#include <cstdint>

#include "platform/dsound/types.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::dsound {

// A sound buffer: a stream buffer the game fills, or the buffer at the end
// of a music audio path.
class Buffer : public RefCounted {
public:
    // Up to two regions: the second one when the range wraps past the end.
    virtual Result lock(std::uint32_t offset, std::uint32_t bytes, void** ptr1, std::uint32_t* bytes1, void** ptr2,
                        std::uint32_t* bytes2, std::uint32_t flags) = 0;
    virtual Result unlock(void* ptr1, std::uint32_t bytes1, void* ptr2, std::uint32_t bytes2) = 0;
    virtual Result play(std::uint32_t reserved, std::uint32_t priority, std::uint32_t flags) = 0;
    virtual Result stop() = 0;
    virtual Result getCurrentPosition(std::uint32_t* playCursor, std::uint32_t* writeCursor) = 0;
    // Only clearing (count 0) is offered.
    virtual Result setFX(std::uint32_t count, const EffectDesc* effects, std::uint32_t* results) = 0;
};

}  // namespace plat::dsound
