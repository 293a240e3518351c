#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/dmusic/voice_sink.h"
#include "platform/dsound/stream_buffer.h"
#include "platform/sdl/resampler.h"

namespace plat::sdl {

// Mixes every playing stream buffer and effect voice into 44 100 Hz
// 16-bit stereo, converting rate and channels where a source differs.
// The game's threads attach and start sources while the audio thread mixes.
class AudioMixer final : public dsound::StreamOutput, public dmusic::VoiceSink {
public:
    static constexpr std::uint32_t RATE = 44100;

    AudioMixer();
    ~AudioMixer() override;

    void attach(dsound::StreamBuffer& buffer) override;
    void detach(dsound::StreamBuffer& buffer) override;
    void startVoice(const void* channel, std::shared_ptr<const dmusic::Wave> wave, std::uint32_t plays) override;
    void stopVoice(const void* channel) override;

    // The next `frames` stereo frames, sums clipped to 16 bits.
    void mix(std::int16_t* out, std::size_t frames);
    // Stereo frames mixed so far: how far the output has played, whatever
    // the clock says.
    std::uint64_t framesMixed() const { return framesMixed_.load(); }

private:
    struct Stream;
    struct Voice;

    std::mutex mutex_;
    std::vector<std::unique_ptr<Stream>> streams_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<float> sum_;
    std::atomic<std::uint64_t> framesMixed_{0};
};

}  // namespace plat::sdl
