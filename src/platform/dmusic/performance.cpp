/*
 * Moves through the stages Created, Running and Closed, and keeps at most one segment playing
 * through the voice sink. initAudio has to succeed before paths are made or segments played, and
 * it cannot reopen a closed performance. Replacing, stopping and closing all go through silence,
 * which ends the voice and drops the segment's reference.
 */
#include "platform/dmusic/performance.h"

namespace plat::dmusic {

// The sink knows the voice by this object's address, so the voice has to stop before the address
// goes out of use.
Performance::~Performance() { silence(); }

Result Performance::initAudio(void** music, dsound::DirectSound** sound, win::Window*, std::uint32_t defaultPathType,
                              std::uint32_t, std::uint32_t, void*)
{
    if (stage_ != Stage::Created) return INVALID_CALL;
    if (music != nullptr || sound != nullptr) return NOT_AVAILABLE;
    if (defaultPathType != 0 && defaultPathType != DMUS_APATH_DYNAMIC_STEREO) return NOT_AVAILABLE;
    stage_ = Stage::Running;
    return OK;
}

Result Performance::createStandardAudioPath(std::uint32_t type, std::uint32_t pchannelCount, bool activate,
                                            AudioPath** out)
{
    if (stage_ != Stage::Running) return FAIL;
    if (out == nullptr || pchannelCount == 0) return INVALID_CALL;
    if (type != DMUS_APATH_DYNAMIC_STEREO) return NOT_AVAILABLE;
    *out = makeAudioPath(activate);
    return OK;
}

Result Performance::playSegmentEx(Segment* source, const char16_t*, void*, std::uint32_t, std::int64_t,
                                  SegmentState** state, Segment*, AudioPath* path)
{
    // Cleared ahead of the checks, so a failed call leaves null here too.
    if (state != nullptr) *state = nullptr;
    if (stage_ != Stage::Running) return FAIL;
    if (source == nullptr) return INVALID_CALL;
    if (path != nullptr && path->owner() != this) return INVALID_CALL;
    if (path != nullptr && !path->active()) return FAIL;

    // Taken before silence: if source is the segment already playing, silence could otherwise drop
    // its last reference and destroy it.
    source->addRef();
    silence();
    playing_ = source;
    const std::uint32_t repeats = source->repeats();
    // The segment counts repeats and the sink counts plays, so 2 repeats become 3 plays, and the
    // infinite value becomes the sink's 0. The count is read here once; a later setRepeats does
    // not change a running play.
    const std::uint32_t plays = repeats == DMUS_SEG_REPEAT_INFINITE ? 0 : repeats + 1;
    if (sink_ != nullptr) sink_->startVoice(this, source->wave(), plays);
    return OK;
}

Result Performance::stopEx(Segment* object, std::int64_t, std::uint32_t) { return halt(object); }

Result Performance::stop(Segment* segment, SegmentState*, std::int32_t, std::uint32_t) { return halt(segment); }

Result Performance::closeDown()
{
    silence();
    stage_ = Stage::Closed;
    return OK;
}

AudioPath* Performance::makeAudioPath(bool active) { return new AudioPath(this, active); }

Result Performance::halt(const Segment* segment)
{
    if (stage_ != Stage::Running) return FAIL;
    // Stopping a segment that is not the playing one changes nothing and still returns OK.
    if (segment == nullptr || segment == playing_) silence();
    return OK;
}

void Performance::silence()
{
    // The sink reports no end of a wave, so playing_ and its reference stay until the next play,
    // stop or close.
    if (playing_ == nullptr) return;
    if (sink_ != nullptr) sink_->stopVoice(this);
    playing_->release();
    playing_ = nullptr;
}

}  // namespace plat::dmusic
