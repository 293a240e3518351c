/*
 * Gives out one buffer per path, made on the first request and shared by later ones; the path
 * keeps its own reference until it is destroyed.
 */
#include "platform/dmusic/audio_path.h"

#include "platform/dmusic/path_buffer.h"
#include "platform/dmusic/types.h"
#include "platform/dsound/types.h"

namespace plat::dmusic {

AudioPath::~AudioPath()
{
    if (buffer_ != nullptr) buffer_->release();
}

Result AudioPath::activate(bool active)
{
    // playSegmentEx tests this flag when a play starts; clearing it does not stop a segment
    // already playing.
    active_ = active;
    return OK;
}

Result AudioPath::getObjectInPath(std::uint32_t, std::uint32_t stage, std::uint32_t buffer, Guid, std::uint32_t index,
                                  Guid iid, dsound::Buffer** out)
{
    if (out == nullptr) return INVALID_CALL;
    if (stage != DMUS_PATH_BUFFER || buffer != 0 || index != 0 || iid != dsound::IID_IDirectSoundBuffer8)
        return NOT_AVAILABLE;
    if (buffer_ == nullptr) buffer_ = makeBuffer();
    // This reference is the caller's to release, apart from the one the path holds.
    buffer_->addRef();
    *out = buffer_;
    return OK;
}

dsound::Buffer* AudioPath::makeBuffer() { return new PathBuffer; }

}  // namespace plat::dmusic
