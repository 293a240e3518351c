/*
 * Decodes the generated .ogg files and checks their rate, length and loudness. Effects must also
 * differ from one another, and themes must loop without an audible jump. Both tests share one
 * tree, built on first use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "decoders.h"
#include "game_paths.h"
#include "generated_tree.h"

namespace {

const GeneratedTree& sounds()
{
    static const GeneratedTree tree([](const std::string& p) { return endsWith(p, ".ogg"); });
    return tree;
}

double peak(const Sound& s)
{
    int loudest = 0;
    // Widened to int before abs, since 32768 does not fit in 16 bits: a sample of -32768 gives a
    // peak of exactly 1.0. Without samples the result is 0.
    for (std::int16_t v : s.samples) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    return loudest / 32768.0;
}

constexpr double LOOP_START = 0.02;

}  // namespace

TEST(MaterialSounds, EffectsAreShortDistinctAndAudible)
{
    ASSERT_TRUE(sounds().written());
    std::set<std::vector<std::int16_t>> seen;
    for (const std::string& path : effectPaths()) {
        SCOPED_TRACE(path);
        const Sound s = loadSound(sounds().path(path));
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.rate, 44100);
        EXPECT_GE(s.seconds(), 0.03);
        EXPECT_LE(s.seconds(), 3.0);
        EXPECT_GT(peak(s), 0.3);
        // The limit lies just under full scale: a loudest sample of 32735 passes and 32736 fails.
        EXPECT_LT(peak(s), 0.999);  // no clipping
        EXPECT_TRUE(seen.insert(s.samples).second) << "sounds like another effect";
    }
}

TEST(MaterialSounds, ThemesLoopForAtLeastTwentySecondsWithoutASeam)
{
    ASSERT_TRUE(sounds().written());
    std::set<std::size_t> lengths;
    for (const char* name : {"title", "select", "kesta", "dorvia", "wenyo", "fiuna"}) {
        const std::string path = std::string("material/sound/") + name + ".ogg";
        SCOPED_TRACE(path);
        const Sound s = loadSound(sounds().path(path));
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.rate, 44100);
        EXPECT_EQ(s.channels, 2);
        EXPECT_GE(s.seconds(), 20.0 + LOOP_START);
        EXPECT_GT(peak(s), 0.5);
        EXPECT_LT(peak(s), 0.999);
        lengths.insert(s.frames());
        // At the end the stream jumps back to the loop point: the step across
        // that jump must look like the steps the music itself makes there.
        const std::size_t loop = static_cast<std::size_t>(LOOP_START * static_cast<double>(s.rate));
        const std::size_t last = s.frames() - 1;
        double usual = 0.0;
        for (std::size_t i = loop; i < loop + 64; ++i) usual = std::max(usual, std::fabs(s.at(i + 1) - s.at(i)));
        for (std::size_t i = last - 64; i < last; ++i) usual = std::max(usual, std::fabs(s.at(i + 1) - s.at(i)));
        // The largest step among the 64 after the loop point and the 64 before the end sets the
        // scale. If that is 0.02, the jump may be up to 0.032; the 0.002 leaves room where the
        // music is nearly still.
        EXPECT_LE(std::fabs(s.at(loop) - s.at(last)), usual * 1.5 + 0.002);
    }
    EXPECT_EQ(lengths.size(), 6u);
}
