/*
 * Mixes by pulling: mix hands each source to its resampler, which draws frames from it through
 * pull as stereo floats and adds them to a shared sum. Streams refer to buffers owned elsewhere
 * and stay listed until detached; voices belong to the mixer and are dropped once finished. One
 * mutex guards both lists and the sum.
 */
#include "platform/sdl/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/pcm_frames.h"

namespace plat::sdl {

// A stream buffer heard from its play cursor on.
struct AudioMixer::Stream final : FrameSource {
    explicit Stream(dsound::StreamBuffer& b) : buffer(b) {}

    std::size_t pull(float* stereo, std::size_t frames) override
    {
        const dsound::WaveFormatEx& format = buffer.format();
        bytes.resize(frames * format.blockAlign);
        // Bytes are turned back into whole frames. With 4-byte frames, a request for 512 asks for
        // 2048 bytes, and 1000 bytes received count as 250 frames.
        const std::size_t got = buffer.consume(bytes.data(), bytes.size()) / format.blockAlign;
        toStereoFloat(bytes.data(), format, got, stereo);
        return got;
    }

    // Held by reference, so the buffer must be detached before it is destroyed.
    dsound::StreamBuffer& buffer;
    Resampler resampler;
    bool sounding = false;  // the resampler follows a playing buffer
    std::vector<std::uint8_t> bytes;
};

// One performance's wave, played a number of times in a row (0: for ever).
struct AudioMixer::Voice final : FrameSource {
    Voice(const void* c, std::shared_ptr<const dmusic::Wave> w, std::uint32_t p)
        : channel(c), wave(std::move(w)), playsLeft(p)
    {
        resampler.reset(wave->format.samplesPerSec, RATE);
    }

    std::size_t pull(float* stereo, std::size_t frames) override
    {
        const std::size_t total = wave->frames();
        std::size_t done = 0;
        // The test of total keeps an empty wave that plays for ever from looping here without end.
        while (done < frames && total > 0) {
            if (position == total) {
                // A count of 3 falls to 2 and then 1, giving three passes. 0 passes both tests and
                // repeats for ever. After the last pass position stays at the end, so later pulls
                // return 0.
                if (playsLeft == 1) break;
                if (playsLeft > 1) --playsLeft;
                position = 0;
            }
            // Stops at the wave's end: at frame 90 of 100, a request for 50 takes 10, then 40 from
            // the start.
            const std::size_t chunk = std::min(frames - done, total - position);
            toStereoFloat(wave->pcm.data() + position * wave->format.blockAlign, wave->format, chunk,
                          stereo + 2 * done);
            position += chunk;
            done += chunk;
        }
        return done;
    }

    // Serves as an identity to compare and is not dereferenced.
    const void* channel;
    std::shared_ptr<const dmusic::Wave> wave;
    std::uint32_t playsLeft;
    std::size_t position = 0;
    Resampler resampler;
};

// Defined here because destroying the unique_ptrs needs Stream and Voice to be complete types.
AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::attach(dsound::StreamBuffer& buffer)
{
    std::lock_guard guard(mutex_);
    streams_.push_back(std::make_unique<Stream>(buffer));
}

void AudioMixer::detach(dsound::StreamBuffer& buffer)
{
    std::lock_guard guard(mutex_);
    std::erase_if(streams_, [&](const auto& s) { return &s->buffer == &buffer; });
}

void AudioMixer::startVoice(const void* channel, std::shared_ptr<const dmusic::Wave> wave, std::uint32_t plays)
{
    // Built before the lock is taken, so the audio thread does not wait for the allocation.
    auto voice = std::make_unique<Voice>(channel, std::move(wave), plays);
    std::lock_guard guard(mutex_);
    // A channel has one voice at most; old and new are swapped under one lock, so no mix hears
    // both.
    std::erase_if(voices_, [&](const auto& v) { return v->channel == channel; });
    voices_.push_back(std::move(voice));
}

void AudioMixer::stopVoice(const void* channel)
{
    std::lock_guard guard(mutex_);
    std::erase_if(voices_, [&](const auto& v) { return v->channel == channel; });
}

void AudioMixer::mix(std::int16_t* out, std::size_t frames)
{
    std::lock_guard guard(mutex_);
    sum_.assign(2 * frames, 0.0f);
    for (auto& stream : streams_) {
        if (!stream->buffer.playing()) {
            // Forces a reset at the next start, which also picks up the buffer's rate at that
            // time.
            stream->sounding = false;
            continue;
        }
        if (!stream->sounding) {
            stream->resampler.reset(stream->buffer.format().samplesPerSec, RATE);
            stream->sounding = true;
        }
        stream->resampler.addInto(*stream, sum_.data(), frames);
        if (stream->resampler.finished()) stream->sounding = false;
    }
    for (auto& voice : voices_) voice->resampler.addInto(*voice, sum_.data(), frames);
    std::erase_if(voices_, [](const auto& v) { return v->resampler.finished(); });

    for (std::size_t i = 0; i < 2 * frames; ++i) {
        // A sum of 0.5 becomes 16384; 1.0 gives 32768 and is clipped to 32767.
        const float scaled = std::nearbyint(sum_[i] * 32768.0f);
        out[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
    }
    framesMixed_ += frames;
}

}  // namespace plat::sdl
