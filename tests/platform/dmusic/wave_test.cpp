/*
 * Feeds parseWave images built in memory and checks the format and samples it reads, how it treats
 * data that is cut off, and what it turns down with an empty result. The images come from the
 * wave_image helpers, except where a header has to lie about its size.
 */
#include "platform/dmusic/wave.h"

#include <gtest/gtest.h>

#include "wave_image.h"

using namespace wave_image;
using plat::dmusic::parseWave;

TEST(ParseWave, ReadsFormatAndDataPastOddSizedChunks)
{
    const std::string pcm("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    // An odd-sized chunk is followed by its pad byte; the data chunk's own
    // format fields decide.
    const std::string image =
        riff(chunk("fmt ", format(1, 2, 22050, 16) + std::string(2, '\0')) + chunk("LIST", "abc") + chunk("data", pcm));
    const auto wave = parseWave(bytes(image), image.size());
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format.channels, 2);
    EXPECT_EQ(wave->format.samplesPerSec, 22050u);
    EXPECT_EQ(wave->format.blockAlign, 4);
    EXPECT_EQ(std::string(wave->pcm.begin(), wave->pcm.end()), pcm);
    // Eight data bytes at 4 bytes a frame (two 16-bit channels) make 2 frames.
    EXPECT_EQ(wave->frames(), 2u);
}

TEST(ParseWave, DataCutShortKeepsTheWholeFramesThatAreThere)
{
    std::string image = stereo16(std::string(16, 'x'));
    image.resize(image.size() - 6);  // 10 of 16 data bytes left
    const auto wave = parseWave(bytes(image), image.size());
    ASSERT_TRUE(wave.has_value());
    // Ten bytes hold two whole 4-byte frames; the 2 bytes left over are dropped.
    EXPECT_EQ(wave->pcm.size(), 8u);
}

TEST(ParseWave, RefusesWhatIsNotPlayablePcm)
{
    // Put together by hand because chunk would store the true size: this one claims 0xFFFFFFF0
    // bytes and only 16 follow. A 32-bit sum of offset and size could wrap to a small number and
    // pass a plain bounds check.
    std::string hugeChunk = "RIFF";
    put32(hugeChunk, 0xFFFFFFFF);
    hugeChunk += "WAVE";
    hugeChunk += "fmt ";
    put32(hugeChunk, 0xFFFFFFF0);
    hugeChunk += format(1, 2, 44100, 16);

    const struct {
        const char* what;
        std::string image;
    } cases[] = {
        {"empty", ""},
        {"MIDI", std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14)},
        {"no format", riff(chunk("data", "abcd"))},
        {"no data", riff(chunk("fmt ", format(1, 2, 44100, 16)))},
        {"short format", riff(chunk("fmt ", format(1, 2, 44100, 16).substr(0, 14)) + chunk("data", "abcd"))},
        {"float samples", riff(chunk("fmt ", format(3, 2, 44100, 32)) + chunk("data", "abcdefgh"))},
        {"24-bit", riff(chunk("fmt ", format(1, 2, 44100, 24)) + chunk("data", "abcdef"))},
        {"six channels", riff(chunk("fmt ", format(1, 6, 44100, 16)) + chunk("data", "abcdefghijkl"))},
        {"format past the end", hugeChunk},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseWave(bytes(c.image), c.image.size()).has_value()) << c.what;
}

TEST(ParseWave, EveryTruncationOfAnImageIsSafe)
{
    const std::string image = riff(chunk("fmt ", format(1, 1, 8000, 8)) + chunk("fact", "12345") +
                                   chunk("data", std::string(9, '\x80')));
    // At n = 0 the vector is empty and its data pointer may be null, so parseWave has to bear that
    // as well.
    for (std::size_t n = 0; n <= image.size(); ++n) {
        // A copy of exactly n bytes, so that the sanitizer sees any read past it.
        const std::vector<std::uint8_t> part(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(n));
        const auto wave = parseWave(part.data(), part.size());
        if (wave) {
            // Whether a given cut parses is left open, but the sound may not grow past the 9 data
            // bytes, for instance by taking in the pad byte.
            EXPECT_LE(wave->pcm.size(), 9u);
        }
    }
}
