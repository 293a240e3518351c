/*
 * Refuses to lock, play, stop or report a position: these return INVALID_CALL and leave their out
 * parameters unwritten. setFX accepts a count of zero, which clears nothing because no effects are
 * stored, and answers NOT_AVAILABLE to other counts.
 */
#include "platform/dmusic/path_buffer.h"

namespace plat::dmusic {

Result PathBuffer::lock(std::uint32_t, std::uint32_t, void**, std::uint32_t*, void**, std::uint32_t*, std::uint32_t)
{
    return INVALID_CALL;
}

Result PathBuffer::unlock(void*, std::uint32_t, void*, std::uint32_t) { return INVALID_CALL; }

Result PathBuffer::play(std::uint32_t, std::uint32_t, std::uint32_t) { return INVALID_CALL; }

Result PathBuffer::stop() { return INVALID_CALL; }

Result PathBuffer::getCurrentPosition(std::uint32_t*, std::uint32_t*) { return INVALID_CALL; }

Result PathBuffer::setFX(std::uint32_t count, const dsound::EffectDesc*, std::uint32_t*)
{
    return count == 0 ? OK : NOT_AVAILABLE;
}

}  // namespace plat::dmusic
