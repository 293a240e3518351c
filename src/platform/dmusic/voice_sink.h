#pragma once

#include <cstdint>
#include <memory>

#include "platform/dmusic/wave.h"

namespace plat::dmusic {

// Where the waves of the performances are heard: one voice per channel (a
// performance), a new start replacing what that channel plays.
class VoiceSink {
public:
    virtual ~VoiceSink() = default;
    // plays: how many times in a row, 0 for ever.
    virtual void startVoice(const void* channel, std::shared_ptr<const Wave> wave, std::uint32_t plays) = 0;
    virtual void stopVoice(const void* channel) = 0;
};

}  // namespace plat::dmusic
