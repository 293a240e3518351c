/*
 * Plays encoded tones through a MusicStream on a fake sound device and compares the buffer's bytes
 * with a reference decoding. open() fills a buffer of one second, play() starts it looping, and
 * the stream's thread polls the play cursor and refills the half that playback has left. The tests
 * move that cursor by hand and wait on the fake's poll count rather than on time, so a refill is
 * finished before it is checked. release() ends the thread and frees the buffer and the device.
 */
#include "media/sound/music_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "ogg_test_files.h"
#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"

using plat::fake::FakeStreamBuffer;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t SECOND = 176400;  // bytes of a second of 44 100 Hz stereo
constexpr std::uint32_t HALF = SECOND / 2;
// 0.02 s is 882 frames or 3528 bytes, so starting at the wrong place shows up in the comparisons.
constexpr double LOOP = 0.02;

std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count)
{
    return std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

std::vector<std::uint8_t> joined(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class MusicStreamTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so the refill thread ends while the fake
    // host still exists.
    void TearDown() override { stream.release(); }

    std::string musicFile(const std::string& name, double seconds)
    {
        dir.write(name, encodeOggVorbis(sineTone(330, seconds, 2, 44100), 2, 44100));
        return dir.file(name);
    }
    plat::win::Window* window() { return reinterpret_cast<plat::win::Window*>(&marker); }
    // Found through the stream's current buffer, so it needs an open stream and must be fetched
    // anew after each open().
    FakeStreamBuffer& fake() { return *plat::fake::FakeDirectSoundSystem::streamBuffer(stream.buffer); }
    // Moves the play cursor and waits until the refill thread has acted on it.
    void playFrom(std::uint32_t position)
    {
        // Read before the cursor moves. The first new poll may be the one that starts the refill;
        // the second comes from the same thread and so shows that this refill is over.
        const std::uint64_t polls = fake().polls();
        fake().setPlayCursor(position);
        ASSERT_TRUE(fake().waitForPolls(polls + 2));
    }
    std::vector<std::uint8_t> bufferPart(std::size_t from, std::size_t count) { return slice(fake().contents(), from, count); }

    plat::fake::FakeHost host;
    plat::fake::TempDir dir;
    MusicStream stream;
    int marker = 0;
};

}  // namespace

TEST_F(MusicStreamTest, OpenFillsTheSecondFromTheLoopPointAndLeavesItStopped)
{
    const std::string path = musicFile("title.ogg", 3.0);
    ASSERT_EQ(stream.open(window(), path.c_str(), LOOP), 0);

    const auto level = host.log().named("SetCooperativeLevel");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(std::get<const void*>(level[0].args[1]), window());
    EXPECT_EQ(std::get<std::int64_t>(level[0].args[2]), plat::dsound::DSSCL_PRIORITY);
    const auto created = host.log().named("CreateSoundBuffer");
    ASSERT_EQ(created.size(), 1u);
    std::vector<std::int64_t> desc;
    // args[0] is the object called, so the description starts at 1.
    for (std::size_t i = 1; i <= 11; ++i) desc.push_back(std::get<std::int64_t>(created[0].args[i]));
    // size, flags, bytes, reserved; PCM, channels, rate, byte rate, block align, bits, extra bytes
    EXPECT_EQ(desc, (std::vector<std::int64_t>{36, 0, SECOND, 0, 1, 2, 44100, SECOND, 4, 16, 0}));

    const auto locks = fake().locks();
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].flags, plat::dsound::DSBLOCK_ENTIREBUFFER);
    // 3 s less the loop point leave 525672 bytes, more than the buffer holds, so no part of it
    // stays silent.
    EXPECT_EQ(fake().contents(), slice(decodeOggFrom(path, LOOP), 0, SECOND));
    EXPECT_FALSE(fake().playing());

    stream.play();
    const auto plays = host.log().named("Play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(plays[0].args[3]), plat::dsound::DSBPLAY_LOOPING);
    EXPECT_TRUE(fake().looping());
}

TEST_F(MusicStreamTest, EachHalfIsRefilledOnlyAfterPlaybackHasLeftIt)
{
    const std::string path = musicFile("select.ogg", 3.0);
    const auto music = decodeOggFrom(path, LOOP);
    ASSERT_EQ(stream.open(window(), path.c_str(), LOOP), 0);
    stream.play();

    // A frame is 4 bytes, so this is the last frame of the first half. The single lock is the one
    // made by open().
    playFrom(HALF - 4);  // still in the first half: nothing to do
    EXPECT_EQ(fake().locks().size(), 1u);

    playFrom(HALF);
    auto locks = fake().locks();
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_EQ(locks[1].offset, 0u);
    EXPECT_EQ(locks[1].bytes, HALF);
    // open() used up the first SECOND bytes of the music, so the refill goes on from there.
    EXPECT_EQ(bufferPart(0, HALF), slice(music, SECOND, HALF));
    EXPECT_EQ(bufferPart(HALF, HALF), slice(music, HALF, HALF));  // the half that plays is untouched

    playFrom(SECOND - 4);  // the second half is due once playback wraps
    EXPECT_EQ(fake().locks().size(), 2u);
    playFrom(0);
    locks = fake().locks();
    ASSERT_EQ(locks.size(), 3u);
    EXPECT_EQ(locks[2].offset, HALF);
    EXPECT_EQ(locks[2].bytes, HALF);
    // The music moves on by half a buffer with each refill: this one holds bytes 264600 to 352799.
    EXPECT_EQ(bufferPart(HALF, HALF), slice(music, SECOND + HALF, HALF));
    EXPECT_EQ(fake().unlocks(), 3u);
}

TEST_F(MusicStreamTest, TheEndOfTheFileIsCrossedWithoutAGapByGoingBackToTheLoopPoint)
{
    const std::string path = musicFile("kesta.ogg", 1.3);
    const auto music = decodeOggFrom(path, LOOP);
    // Keeps the unsigned subtraction for tail from wrapping.
    ASSERT_GT(music.size(), SECOND);
    ASSERT_EQ(stream.open(window(), path.c_str(), LOOP), 0);
    stream.play();

    playFrom(HALF);
    const std::size_t tail = music.size() - SECOND;
    // The 1.28 s after the loop point are 225792 bytes: 49392 are left after open(), and 38808
    // from the loop point complete the half.
    EXPECT_EQ(bufferPart(0, HALF), joined(slice(music, SECOND, tail), slice(music, 0, HALF - tail)));
}

TEST_F(MusicStreamTest, AFileShorterThanTheBufferLeavesTheRestSilentThenLoops)
{
    const std::string path = musicFile("short.ogg", 0.5);
    const auto music = decodeOggFrom(path, LOOP);
    ASSERT_LT(music.size(), HALF);
    ASSERT_EQ(stream.open(window(), path.c_str(), LOOP), 0);
    // The fill made by open() does not loop: 84672 bytes of music, then zeros for the other 91728.
    EXPECT_EQ(bufferPart(0, music.size()), music);
    EXPECT_EQ(bufferPart(music.size(), SECOND - music.size()), std::vector<std::uint8_t>(SECOND - music.size(), 0));

    stream.play();
    playFrom(HALF);
    // The file is already at its end, so the refill starts over at the loop point and goes back
    // once more for the last 3528 bytes.
    EXPECT_EQ(bufferPart(0, HALF), joined(music, slice(music, 0, HALF - music.size())));
}

TEST_F(MusicStreamTest, NothingAfterTheLoopPointEndsTheRefillInsteadOfSpinning)
{
    const std::string path = musicFile("tiny.ogg", 0.3);
    ASSERT_EQ(stream.open(window(), path.c_str(), 5.0), 0);  // a loop point past the end
    stream.play();
    // The wait needs the thread to come back to polling, so a refill that kept looking for music
    // in vain would already be caught here.
    playFrom(HALF);
    EXPECT_EQ(fake().locks().size(), 2u);
    const auto start = std::chrono::steady_clock::now();
    // release() has to end the thread, and the wide limit tells a slow run from a hang.
    stream.release();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(MusicStreamTest, FilesThatDoNotOpenLeaveNothingOpenAndPlayDoesNothing)
{
    const std::string whole = encodeOggVorbis(sineTone(330, 0.5, 2, 44100), 2, 44100);
    dir.write("garbage.ogg", std::string(4000, 'z'));
    // 60 bytes end just past the first page, before the remaining Vorbis headers.
    dir.write("headers-only.ogg", whole.substr(0, 60));
    for (const char* name : {"missing.ogg", "garbage.ogg", "headers-only.ogg"}) {
        EXPECT_EQ(stream.open(window(), dir.file(name).c_str(), LOOP), -3) << name;
        EXPECT_EQ(stream.directSound, nullptr) << name;
        EXPECT_EQ(stream.buffer, nullptr) << name;
        EXPECT_FALSE(stream.thread.joinable()) << name;
        stream.play();
    }
    EXPECT_EQ(host.log().count("Play"), 0u);
    EXPECT_EQ(host.log().count("DirectSoundCreate8"), host.log().count("Release"));
}

TEST_F(MusicStreamTest, TruncatedFilesPlayWhatTheyHold)
{
    const std::string whole = encodeOggVorbis(sineTone(330, 1.5, 2, 44100), 2, 44100);
    for (std::size_t cut : {whole.size() / 4, whole.size() / 2, whole.size() - 7}) {
        dir.write("cut.ogg", whole.substr(0, cut));
        const int result = stream.open(window(), dir.file("cut.ogg").c_str(), LOOP);
        if (result == 0) {
            stream.play();
            playFrom(HALF);
            playFrom(0);
        } else {
            EXPECT_EQ(result, -3) << cut;
        }
        // Lets go of the file before the next round rewrites it.
        stream.release();
    }
}

TEST_F(MusicStreamTest, EachFailingStepOfOpenHasItsCode)
{
    const std::string path = musicFile("battle.ogg", 1.0);
    // A refused cooperative level keeps the device until release(), while the later steps undo
    // everything themselves. The code -3, absent here, is for files that do not open.
    const struct {
        const char* fault;
        int code;
        bool deviceKept;
    } cases[] = {
        {"DirectSoundCreate8", -1, false},
        {"SetCooperativeLevel", -2, true},
        {"CreateSoundBuffer", -4, false},
        {"Lock", -5, false},
    };
    for (const auto& c : cases) {
        host.faults().failOnce(c.fault);
        EXPECT_EQ(stream.open(window(), path.c_str(), LOOP), c.code) << c.fault;
        EXPECT_EQ(stream.directSound != nullptr, c.deviceKept) << c.fault;
        EXPECT_EQ(stream.buffer, nullptr) << c.fault;
        EXPECT_FALSE(stream.thread.joinable()) << c.fault;
        stream.release();
        EXPECT_EQ(stream.directSound, nullptr) << c.fault;
    }
}

TEST_F(MusicStreamTest, AFailedTickIsRetriedOnTheNextOne)
{
    const std::string path = musicFile("dorvia.ogg", 3.0);
    const auto music = decodeOggFrom(path, LOOP);
    for (const char* fault : {"Lock", "GetCurrentPosition"}) {
        ASSERT_EQ(stream.open(window(), path.c_str(), LOOP), 0);
        stream.play();
        host.faults().failOnce(fault);
        const std::uint64_t polls = fake().polls();
        fake().setPlayCursor(HALF);
        // One poll more than playFrom() waits for, to cover the tick lost to the fault. The
        // expected bytes start at SECOND, so a failed Lock must not use up any music.
        ASSERT_TRUE(fake().waitForPolls(polls + 3));
        EXPECT_EQ(bufferPart(0, HALF), slice(music, SECOND, HALF)) << fault;
        stream.release();
    }
}

TEST_F(MusicStreamTest, ReleaseRightAfterOpenStopsTheThreadAndFreesEverything)
{
    const std::string path = musicFile("wenyo.ogg", 2.0);
    ASSERT_EQ(stream.open(window(), path.c_str(), LOOP), 0);
    const void* buffer = stream.buffer;
    const void* device = stream.directSound;
    const std::size_t from = host.log().calls().size();
    stream.release();

    const auto& calls = host.log().calls();
    // Stop, then the buffer, then the device that made it; the exact count rules out any further
    // logged call.
    ASSERT_EQ(calls.size() - from, 3u);
    EXPECT_EQ(calls[from].name, "Stop");
    EXPECT_EQ(std::get<const void*>(calls[from].args[0]), buffer);
    EXPECT_EQ(calls[from + 1].name, "Release");
    EXPECT_EQ(std::get<const void*>(calls[from + 1].args[0]), buffer);
    EXPECT_EQ(std::get<const void*>(calls[from + 2].args[0]), device);
    EXPECT_FALSE(stream.thread.joinable());
    EXPECT_EQ(stream.buffer, nullptr);
    EXPECT_EQ(stream.vorbisFile.datasource, nullptr);
    // running is 1 even after release(), so joinable() is what tells whether a thread exists.
    EXPECT_EQ(stream.running, 1);
}

TEST_F(MusicStreamTest, ReleaseOfAStreamThatNeverOpenedTouchesNothing)
{
    stream.release();
    MusicStream fresh;
    fresh.release();
    EXPECT_TRUE(host.log().calls().empty());
}
