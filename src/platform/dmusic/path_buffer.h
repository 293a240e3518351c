#pragma once

#include "platform/dsound/buffer.h"

namespace plat::dmusic {

// The buffer at the end of an audio path: the path feeds it, so the game
// can only clear its effects.
class PathBuffer : public dsound::Buffer {
public:
    Result lock(std::uint32_t offset, std::uint32_t bytes, void** ptr1, std::uint32_t* bytes1, void** ptr2,
                std::uint32_t* bytes2, std::uint32_t flags) override;
    Result unlock(void* ptr1, std::uint32_t bytes1, void* ptr2, std::uint32_t bytes2) override;
    Result play(std::uint32_t reserved, std::uint32_t priority, std::uint32_t flags) override;
    Result stop() override;
    Result getCurrentPosition(std::uint32_t* playCursor, std::uint32_t* writeCursor) override;
    Result setFX(std::uint32_t count, const dsound::EffectDesc* effects, std::uint32_t* results) override;
};

}  // namespace plat::dmusic
