/*
 * Checks what a caller asks for, then makes the buffer through the virtual makeStreamBuffer, so a
 * subclass can supply its own kind of StreamBuffer without repeating the checks.
 */
#include "platform/dsound/direct_sound.h"

namespace plat::dsound {

Result DirectSound::setCooperativeLevel(win::Window* window, std::uint32_t level)
{
    if (window == nullptr) return INVALID_CALL;
    return level == DSSCL_NORMAL || level == DSSCL_PRIORITY ? OK : INVALID_CALL;
}

Result DirectSound::createSoundBuffer(const BufferDesc* desc, Buffer** out, void* outer)
{
    if (out == nullptr || outer != nullptr || desc == nullptr || desc->format == nullptr) return INVALID_CALL;
    // Must come before the size test: a playable format has a blockAlign of 1, 2 or 4, so the
    // modulo below never divides by zero.
    if (!playablePcm(*desc->format)) return INVALID_CALL;
    const std::uint32_t bytes = desc->bufferBytes;
    if (bytes < DSBSIZE_MIN || bytes > DSBSIZE_MAX || bytes % desc->format->blockAlign != 0) return INVALID_CALL;
    *out = makeStreamBuffer(*desc);
    return OK;
}

StreamBuffer* DirectSound::makeStreamBuffer(const BufferDesc& desc) { return new StreamBuffer(desc, output_); }

}  // namespace plat::dsound
