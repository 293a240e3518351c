/*
 * Tests which voice a performance asks its sink to start or stop, without any real sound output. A
 * recording sink keeps the current voice per channel, and the performance's own address is the
 * channel, so one performance has at most one voice. The fixture prepares an initialised
 * performance with an active path and two segments; the tests then play, stop, deactivate or close
 * down and look at the sink. The last test covers the system that creates these objects.
 */
#include "platform/dmusic/performance.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/dmusic/system.h"
#include "wave_image.h"

using namespace plat::dmusic;

namespace {

// What a sink was told: the voice of each channel now.
struct RecordingSink final : VoiceSink {
    // A plays value of 0 means without end.
    struct Voice {
        const Wave* wave;
        std::uint32_t plays;
    };
    void startVoice(const void* channel, std::shared_ptr<const Wave> wave, std::uint32_t plays) override
    {
        // Keeps the wave alive after the performance lets go of it, so the raw pointer in Voice
        // stays valid for comparisons.
        kept.push_back(wave);
        voices[channel] = Voice{wave.get(), plays};
        ++starts;
    }
    void stopVoice(const void* channel) override { voices.erase(channel); }

    std::map<const void*, Voice> voices;
    std::vector<std::shared_ptr<const Wave>> kept;
    int starts = 0;
};

class PerformanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        performance = new Performance(&sink);
        // Must come before the path is made and before a play, since an uninitialised performance
        // refuses to play.
        ASSERT_EQ(performance->initAudio(nullptr, nullptr, nullptr, DMUS_APATH_DYNAMIC_STEREO, 64, DMUS_AUDIOF_ALL,
                                         nullptr),
                  plat::OK);
        ASSERT_EQ(performance->createStandardAudioPath(DMUS_APATH_DYNAMIC_STEREO, 64, true, &path), plat::OK);
        first = segment("abcd");
        second = segment("efgh");
    }
    void TearDown() override
    {
        // These objects are reference counted, so the fixture gives back its references with
        // release and never deletes them.
        path->release();
        first->release();
        second->release();
        performance->release();
    }
    // Builds a one-frame segment from four bytes of samples; the caller owns the reference that
    // comes with it.
    static Segment* segment(const std::string& pcm)
    {
        const std::string image = wave_image::stereo16(pcm);
        return new Segment(std::make_shared<const Wave>(*parseWave(wave_image::bytes(image), image.size())));
    }
    plat::Result play(Segment* s, AudioPath* on) { return performance->playSegmentEx(s, nullptr, nullptr, 0, 0, nullptr, nullptr, on); }
    // Null when the fixture's performance is silent; voices of other performances are not
    // considered.
    const RecordingSink::Voice* voice() const
    {
        const auto it = sink.voices.find(performance);
        return it == sink.voices.end() ? nullptr : &it->second;
    }

    RecordingSink sink;
    Performance* performance = nullptr;
    AudioPath* path = nullptr;
    Segment* first = nullptr;
    Segment* second = nullptr;
};

}  // namespace

TEST_F(PerformanceTest, ANewPlayReplacesTheSegmentThatSounds)
{
    ASSERT_EQ(play(first, path), plat::OK);
    ASSERT_EQ(play(second, path), plat::OK);
    ASSERT_NE(voice(), nullptr);
    EXPECT_EQ(voice()->wave, second->wave().get());
    // The second play took over the entry of the first instead of adding a voice.
    EXPECT_EQ(sink.voices.size(), 1u);

    // Stopping a segment that no longer sounds leaves the current one alone.
    EXPECT_EQ(performance->stopEx(first, 0, DMUS_SEGF_DEFAULT), plat::OK);
    EXPECT_NE(voice(), nullptr);
    EXPECT_EQ(performance->stopEx(second, 0, DMUS_SEGF_DEFAULT), plat::OK);
    EXPECT_EQ(voice(), nullptr);
}

TEST_F(PerformanceTest, RepeatsBecomeTheNumberOfPlays)
{
    const struct {
        // One play plus the repeats: 2 repeats give 3 plays. The endless value must become 0 and
        // not a very large count.
        std::uint32_t repeats;
        std::uint32_t plays;
    } cases[] = {{0, 1}, {2, 3}, {DMUS_SEG_REPEAT_INFINITE, 0}};
    for (const auto& c : cases) {
        first->setRepeats(c.repeats);
        ASSERT_EQ(play(first, path), plat::OK);
        ASSERT_NE(voice(), nullptr);
        EXPECT_EQ(voice()->plays, c.plays) << c.repeats;
    }
}

TEST_F(PerformanceTest, PerformancesSoundTogetherAndStopOnTheirOwn)
{
    Performance* other = new Performance(&sink);
    other->initAudio(nullptr, nullptr, nullptr, DMUS_APATH_DYNAMIC_STEREO, 64, DMUS_AUDIOF_ALL, nullptr);
    play(first, path);
    // Without a path of its own, the play uses the performance's default one.
    ASSERT_EQ(other->playSegmentEx(second, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr), plat::OK);
    EXPECT_EQ(sink.voices.size(), 2u);
    // A null segment stops whatever this performance plays, and leaves the other performance
    // sounding.
    EXPECT_EQ(other->stop(nullptr, nullptr, 0, 0), plat::OK);
    EXPECT_EQ(sink.voices.size(), 1u);
    EXPECT_NE(voice(), nullptr);
    other->release();
}

TEST_F(PerformanceTest, PlaysOnlyOnItsOwnActivePathWhileRunning)
{
    Performance* other = new Performance(&sink);
    EXPECT_EQ(other->playSegmentEx(first, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr), plat::FAIL);  // not initialised
    other->initAudio(nullptr, nullptr, nullptr, DMUS_APATH_DYNAMIC_STEREO, 64, DMUS_AUDIOF_ALL, nullptr);
    // The path was made by the fixture's performance, so another one must reject it.
    EXPECT_EQ(other->playSegmentEx(first, nullptr, nullptr, 0, 0, nullptr, nullptr, path), plat::INVALID_CALL);
    other->release();

    path->activate(false);
    EXPECT_EQ(play(first, path), plat::FAIL);
    path->activate(true);
    EXPECT_EQ(play(first, path), plat::OK);

    EXPECT_EQ(performance->closeDown(), plat::OK);
    EXPECT_EQ(voice(), nullptr);  // closing down silences it
    // The path is still active here, so the refusal comes from the closed performance.
    EXPECT_EQ(play(first, path), plat::FAIL);
    EXPECT_EQ(performance->stopEx(nullptr, 0, 0), plat::FAIL);
    // Just the play after reactivation got through to the sink; the refused ones started nothing.
    EXPECT_EQ(sink.starts, 1);
}

TEST_F(PerformanceTest, ASegmentReleasedWhilePlayingLivesUntilItStops)
{
    Segment* third = segment("ijkl");
    play(third, path);
    // The returned count is what remains. The test's own reference is now gone, so third is not
    // touched after the stop below.
    EXPECT_EQ(third->release(), 1u);  // the performance still holds it
    performance->stop(nullptr, nullptr, 0, 0);
    EXPECT_EQ(voice(), nullptr);
}

TEST_F(PerformanceTest, PathOffersItsBufferAndOnlyClearingItsEffects)
{
    plat::dsound::Buffer* buffer = nullptr;
    // A stage other than DMUS_PATH_BUFFER has nothing to offer.
    EXPECT_EQ(path->getObjectInPath(DMUS_PCHANNEL_ALL, 0x1000, 0, plat::GUID_NULL, 0, plat::dsound::IID_IDirectSoundBuffer8,
                                    &buffer),
              plat::NOT_AVAILABLE);
    ASSERT_EQ(path->getObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 0, plat::GUID_NULL, 0,
                                    plat::dsound::IID_IDirectSoundBuffer8, &buffer),
              plat::OK);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->setFX(0, nullptr, nullptr), plat::OK);
    // A count of 0 clears the effects and succeeds; asking for a real effect is refused.
    EXPECT_EQ(buffer->setFX(1, nullptr, nullptr), plat::NOT_AVAILABLE);
    buffer->release();
}

TEST(DirectMusicSystem, CreatesObjectsOnlyWhileComIsStarted)
{
    System system(nullptr);
    Loader* loader = nullptr;
    Performance* performance = nullptr;
    EXPECT_EQ(system.coCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8, &loader),
              plat::FAIL);
    EXPECT_EQ(system.coInitialize(nullptr), plat::OK);
    // A repeated start still succeeds, with its own code, and is matched by a second
    // coUninitialize below.
    EXPECT_EQ(system.coInitialize(nullptr), plat::FALSE_OK);
    // The class is a performance but the interface is the loader's, so nothing is created.
    EXPECT_EQ(system.coCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8,
                                      &loader),
              plat::NOT_AVAILABLE);
    ASSERT_EQ(system.coCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8, &loader),
              plat::OK);
    ASSERT_EQ(system.coCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC,
                                      IID_IDirectMusicPerformance8, &performance),
              plat::OK);
    loader->release();
    performance->release();

    system.coUninitialize();
    system.coUninitialize();
    EXPECT_EQ(system.coCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8, &loader),
              plat::FAIL);
}
