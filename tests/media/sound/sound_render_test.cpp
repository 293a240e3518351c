#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "media/sound/direct_audio.h"
#include "media/sound/music_stream.h"
#include "media/sound/sound.h"
#include "ogg_test_files.h"
#include "platform/fake/temp_dir.h"
#include "platform/sdl/sdl_host.h"

using namespace std::chrono_literals;

namespace {

constexpr double RATE = 44100;
constexpr int QUIET = 300;  // below this a sample counts as silence

// What SDL's disk driver wrote: 16-bit stereo at 44 100 Hz, left channel.
std::vector<std::int16_t> leftChannel(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
        left.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    return left;
}

// The stretches of sound, split where more than 50 ms stay silent.
struct Burst {
    std::size_t begin;
    std::size_t end;
    double seconds() const { return static_cast<double>(end - begin) / RATE; }
};

std::vector<Burst> bursts(const std::vector<std::int16_t>& samples)
{
    std::vector<Burst> out;
    const auto gap = static_cast<std::size_t>(0.05 * RATE);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < QUIET) continue;
        if (out.empty() || i - out.back().end > gap) out.push_back(Burst{i, i + 1});
        out.back().end = i + 1;
    }
    return out;
}

double frequency(const std::vector<std::int16_t>& samples, const Burst& burst)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = burst.begin; i < burst.end; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(samples[i] & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((samples[i] >> 8) & 0xFF));
    }
    return static_cast<double>(zeroCrossings(bytes.data(), burst.end - burst.begin, 1)) / 2 / burst.seconds();
}

std::size_t longestQuietRun(const std::vector<std::int16_t>& samples, const Burst& burst)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = burst.begin; i < burst.end; ++i) {
        run = std::abs(samples[i]) < QUIET ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The real back end writing what it mixes into a file, in real time.
class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        output = dir.file("mix.raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        host = std::make_unique<plat::sdl::SdlHost>();
    }
    // Waits (on the output, not the clock) until the mixer has consumed
    // `seconds` more of sound.
    void playFor(double seconds)
    {
        const auto& mixer = host->audio().mixer();
        const std::uint64_t until = mixer.framesMixed() + static_cast<std::uint64_t>(seconds * RATE);
        while (mixer.framesMixed() < until) std::this_thread::sleep_for(5ms);
    }
    double secondsMixed() const { return static_cast<double>(host->audio().mixer().framesMixed()) / RATE; }
    // The whole file once the device is closed.
    std::vector<std::int16_t> recorded()
    {
        host.reset();
        return leftChannel(output);
    }
    std::string tone(const std::string& name, double hertz, double seconds)
    {
        dir.write(name, encodeOggVorbis(sineTone(hertz, seconds, 2, 44100), 2, 44100));
        return dir.file(name);
    }

    plat::fake::TempDir dir;
    std::string output;
    std::unique_ptr<plat::sdl::SdlHost> host;
};

}  // namespace

TEST_F(DiskAudio, EffectSoundsAtItsPitchForItsCountAndARestartReplacesIt)
{
    const std::string path = tone("SE01.ogg", 440, 0.3);
    ASSERT_TRUE(DirectAudioInit(nullptr));
    Sound sound;
    ASSERT_TRUE(sound.open(nullptr));
    ASSERT_TRUE(sound.load(path.c_str(), nullptr));

    sound.play(2);
    playFor(0.9);
    const double first = secondsMixed();
    sound.play(1);
    playFor(0.1);
    const double restart = secondsMixed();
    sound.play(1);  // restarts: no second voice on top
    playFor(0.7);
    DirectAudioRelease(sound, nullptr);
    directAudioShutdown();

    const auto samples = recorded();
    const auto found = bursts(samples);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].seconds(), 0.6, 0.01);  // played twice in a row
    EXPECT_NEAR(frequency(samples, found[0]), 440, 440 * 0.01);
    // From the first play to the end of the restarted one, a device period
    // (1024 frames) either way.
    EXPECT_NEAR(found[1].seconds(), restart - first + 0.3, 1024 / RATE);
    EXPECT_NEAR(frequency(samples, found[1]), 440, 440 * 0.02);
    std::int16_t loudest = 0;
    for (std::size_t i = found[1].begin; i < found[1].end; ++i) loudest = std::max<std::int16_t>(loudest, static_cast<std::int16_t>(std::abs(samples[i])));
    EXPECT_LT(loudest, 0.6 * 32767);
}

TEST_F(DiskAudio, LoopingStreamPlaysWithoutGapsAtItsPitch)
{
    // Longer than the loop point and the buffer, so that only refills meet
    // the end of the file.
    const std::string path = tone("title.ogg", 660, 1.3);
    int window = 0;
    MusicStream stream;
    ASSERT_EQ(stream.open(reinterpret_cast<plat::win::Window*>(&window), path.c_str(), 0.02), 0);
    const double start = secondsMixed();
    stream.play();
    playFor(3.0);
    // Release stops the sound at some point while it runs.
    const double stopping = secondsMixed();
    stream.release();
    const double stopped = secondsMixed();

    const auto samples = recorded();
    const auto found = bursts(samples);
    ASSERT_EQ(found.size(), 1u);
    // Twice round the end of the file, sounding from the mix after the play
    // (a device period, 1024 frames) until the release.
    constexpr double PERIOD = 1024 / RATE;
    EXPECT_GE(found[0].seconds(), stopping - start - 2 * PERIOD);
    EXPECT_LE(found[0].seconds(), stopped - start + PERIOD);
    EXPECT_NEAR(frequency(samples, found[0]), 660, 660 * 0.01);
    EXPECT_LT(longestQuietRun(samples, found[0]), 10u);
}
