/*
 * Checks what the mixer writes when it combines one-shot or repeated voices and streaming buffers
 * into 16-bit stereo. Tests build small waves in memory, start them on a channel, pull a number of
 * frames through mix and examine the samples. Each pull moves the voices forward, so the order and
 * length of the calls decide what the next one returns.
 */
#include "platform/sdl/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

using namespace plat;
using plat::sdl::AudioMixer;

namespace {

// Samples of a stereo wave are interleaved. A frame takes 2 bytes per channel, so stereo at 44100
// gives an alignment of 4 and 176400 bytes per second.
std::shared_ptr<const dmusic::Wave> wave16(std::uint16_t channels, std::uint32_t rate, const std::vector<std::int16_t>& samples)
{
    auto wave = std::make_shared<dmusic::Wave>();
    const auto align = static_cast<std::uint16_t>(channels * 2);
    wave->format = dsound::WaveFormatEx{dsound::WAVE_FORMAT_PCM, channels, rate, rate * align, align, 16, 0};
    wave->pcm.resize(samples.size() * 2);
    std::memcpy(wave->pcm.data(), samples.data(), wave->pcm.size());
    return wave;
}

std::vector<std::int16_t> tone(double hertz, std::uint32_t rate, std::size_t frames, double amplitude = 0.5)
{
    std::vector<std::int16_t> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate)));
    return out;
}

std::vector<std::int16_t> mix(AudioMixer& mixer, std::size_t frames)
{
    std::vector<std::int16_t> out(2 * frames);
    mixer.mix(out.data(), frames);
    return out;
}

// Counts sign changes in one channel. Zero samples are skipped and the last sign is kept, so a
// step from plus through zero to minus counts once.
std::size_t crossings(const std::vector<std::int16_t>& stereo, int channel)
{
    std::size_t n = 0;
    int previous = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) {
        const int sign = stereo[i] > 0 ? 1 : stereo[i] < 0 ? -1 : 0;
        if (sign != 0 && previous != 0 && sign != previous) ++n;
        if (sign != 0) previous = sign;
    }
    return n;
}

// Frames until the output goes silent for good.
std::size_t soundingFrames(const std::vector<std::int16_t>& stereo)
{
    // Stays 0 for pure silence. Adding 1 turns the last sounding frame's index into a count; gaps
    // before it go unnoticed.
    std::size_t last = 0;
    for (std::size_t i = 0; i < stereo.size(); ++i)
        if (stereo[i] != 0) last = i / 2 + 1;
    return last;
}

// The tests identify a channel by the address of one of these.
int channelA = 1;
int channelB = 2;

}  // namespace

TEST(AudioMixer, EffectAtTheMixRatePassesUnchangedAndEnds)
{
    AudioMixer mixer;
    // Three stereo frames that reach both ends of the 16-bit range, so any scaling or rounding
    // would show. Of the five frames mixed, the last two must be silent.
    const std::vector<std::int16_t> samples{100, -100, 2000, -2000, 32767, -32768};
    mixer.startVoice(&channelA, wave16(2, 44100, samples), 1);
    const auto out = mix(mixer, 5);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 6), samples);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin() + 6, out.end()), std::vector<std::int16_t>(4, 0));
}

TEST(AudioMixer, MonoAtHalfTheRateIsResampledToStereoAtItsPitch)
{
    AudioMixer mixer;
    // 0.1 s of 441 Hz at 22 050 Hz.
    mixer.startVoice(&channelA, wave16(1, 22050, tone(441, 22050, 2205)), 1);
    // 2205 frames at half the rate become 4410, and mixing twice that many shows that the sound
    // ends. A tenth of a second of 441 Hz is 44.1 periods with two crossings each, about 88.
    const auto out = mix(mixer, 8820);
    EXPECT_NEAR(static_cast<double>(soundingFrames(out)), 4410, 2);
    EXPECT_NEAR(static_cast<double>(crossings(out, 0)), 88, 1);
    // Mono must reach both sides alike. ASSERT stops at the first difference instead of reporting
    // thousands.
    for (std::size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]) << "frame " << i / 2;
}

TEST(AudioMixer, PlaysTheAskedNumberOfTimesOrUntilStopped)
{
    AudioMixer mixer;
    const auto wave = wave16(2, 44100, std::vector<std::int16_t>(2 * 100, 1000));
    mixer.startVoice(&channelA, wave, 3);
    EXPECT_EQ(soundingFrames(mix(mixer, 1000)), 300u);

    // A count of 0 repeats until stopped: the 20 mixes cover 20000 frames, or 200 passes of the
    // wave.
    mixer.startVoice(&channelA, wave, 0);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(soundingFrames(mix(mixer, 1000)), 1000u);
    mixer.stopVoice(&channelA);
    EXPECT_EQ(soundingFrames(mix(mixer, 1000)), 0u);
}

TEST(AudioMixer, ANewStartOnAChannelRestartsItWhileOtherChannelsSumIn)
{
    AudioMixer mixer;
    std::vector<std::int16_t> ramp(2 * 1000);
    // Each sample holds its own frame number, so the output shows the playing position.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i / 2);
    const auto rampWave = wave16(2, 44100, ramp);
    mixer.startVoice(&channelA, rampWave, 1);
    // Moves the voice on to frame 300. After the restart the output must begin at 0, with nothing
    // left of the old voice added in.
    mix(mixer, 300);
    mixer.startVoice(&channelA, rampWave, 1);
    auto out = mix(mixer, 3);
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 1, 1, 2, 2}));

    // Channel A has reached frame 3, so the sums are 30000 + 3 and 30000 + 4.
    mixer.startVoice(&channelB, wave16(2, 44100, std::vector<std::int16_t>(2 * 10, 30000)), 1);
    out = mix(mixer, 2);
    EXPECT_EQ(out, (std::vector<std::int16_t>{30003, 30003, 30004, 30004}));
    // Channel B still has frames left, so the sum is 60000, beyond the 16-bit limit.
    mixer.startVoice(&channelA, wave16(2, 44100, std::vector<std::int16_t>(2 * 10, 30000)), 1);
    out = mix(mixer, 1);
    EXPECT_EQ(out, (std::vector<std::int16_t>{32767, 32767}));  // clipped, not wrapped
}

TEST(AudioMixer, PlayingStreamBuffersAreHeardAndTheirCursorMovesWithTheMix)
{
    AudioMixer mixer;
    // One byte per frame, so the cursor, which counts bytes, can be compared directly with frames
    // mixed.
    const dsound::WaveFormatEx mono8{dsound::WAVE_FORMAT_PCM, 1, 44100, 44100, 1, 8, 0};
    dsound::BufferDesc desc;
    desc.format = &mono8;
    desc.bufferBytes = 1000;
    auto* buffer = new dsound::StreamBuffer(desc, &mixer);
    void* p = nullptr;
    std::uint32_t bytes = 0;
    buffer->lock(0, 0, &p, &bytes, nullptr, nullptr, dsound::DSBLOCK_ENTIREBUFFER);
    // Unsigned 8-bit samples rest at 128: 0xC0 is 192, which is 64 above, and 64 * 256 gives the
    // 16384 expected below.
    std::memset(p, 0xC0, bytes);  // +64 of 128
    buffer->unlock(p, bytes, nullptr, 0);

    EXPECT_EQ(soundingFrames(mix(mixer, 50)), 0u);  // not playing yet
    buffer->play(0, 0, dsound::DSBPLAY_LOOPING);
    const auto out = mix(mixer, 150);
    EXPECT_EQ(out[0], 16384);
    EXPECT_EQ(out[1], 16384);
    EXPECT_EQ(soundingFrames(out), 150u);
    std::uint32_t cursor = 0;
    buffer->getCurrentPosition(&cursor, nullptr);
    // The mixer reads a little ahead, in blocks of frames.
    EXPECT_GE(cursor, 150u);
    EXPECT_LE(cursor, 150u + 64u);
    // Twice the length of the buffer, so a failure to wrap would show as silence.
    EXPECT_EQ(soundingFrames(mix(mixer, 2000)), 2000u);  // looping round the buffer

    buffer->stop();
    EXPECT_EQ(soundingFrames(mix(mixer, 50)), 0u);
    buffer->release();  // detaches: the next mix must not touch it
    EXPECT_EQ(soundingFrames(mix(mixer, 50)), 0u);
}
