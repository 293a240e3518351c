#pragma once

#include <cstdint>

#include "platform/dmusic/audio_path.h"
#include "platform/dmusic/segment.h"
#include "platform/dmusic/types.h"
#include "platform/dmusic/voice_sink.h"
#include "platform/dsound/direct_sound.h"
#include "platform/ref_counted.h"
#include "platform/result.h"
#include "platform/win/types.h"

namespace plat::dmusic {

// Plays one primary segment at a time: a new play replaces what it plays.
// Different performances sound at the same time.
class Performance : public RefCounted {
public:
    // `sink` may be null: nothing is heard.
    explicit Performance(VoiceSink* sink) : sink_(sink) {}
    ~Performance() override;

    // The DirectMusic and DirectSound objects are not handed out: both must
    // be null. The default path is none (0) or DMUS_APATH_DYNAMIC_STEREO.
    virtual Result initAudio(void** music, dsound::DirectSound** sound, win::Window* window,
                             std::uint32_t defaultPathType, std::uint32_t pchannelCount, std::uint32_t flags,
                             void* params);
    virtual Result createStandardAudioPath(std::uint32_t type, std::uint32_t pchannelCount, bool activate,
                                           AudioPath** out);
    // Starts at once; a path, when given, must be one of this performance's
    // and active.
    virtual Result playSegmentEx(Segment* source, const char16_t* name, void* transition, std::uint32_t flags,
                                 std::int64_t startTime, SegmentState** state, Segment* from, AudioPath* path);
    // Null stops everything; stopping is immediate whatever the time.
    virtual Result stopEx(Segment* object, std::int64_t stopTime, std::uint32_t flags);
    virtual Result stop(Segment* segment, SegmentState* state, std::int32_t time, std::uint32_t flags);
    virtual Result closeDown();

protected:
    virtual AudioPath* makeAudioPath(bool active);

private:
    Result halt(const Segment* segment);
    void silence();

    enum class Stage { Created, Running, Closed };
    Stage stage_ = Stage::Created;
    VoiceSink* const sink_;
    Segment* playing_ = nullptr;  // holds a reference while it is the primary segment
};

}  // namespace plat::dmusic
