/*
 * Checks a sound buffer through its cycle of lock, write, unlock and consume, and the device that
 * creates such buffers. The fixture fills 16 bytes with their own offsets, so a byte read back
 * tells where it came from. Writes go into the regions that lock hands out and reach the sound
 * with unlock; after play, consume pulls bytes and moves the play cursor. The device test walks a
 * table of formats and sizes to see which ones yield a buffer.
 */
#include "platform/dsound/stream_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "platform/dsound/direct_sound.h"

using namespace plat::dsound;

namespace {

WaveFormatEx stereo16(std::uint32_t rate = 44100)
{
    // The byte rate has to be the sample rate times the 4-byte block, here 44100 * 4 = 176400, or
    // the device refuses the format.
    return WaveFormatEx{WAVE_FORMAT_PCM, 2, rate, rate * 4, 4, 16, 0};
}

// A 16-byte (four-frame) buffer holding 0, 1, 2 ... 15.
class StreamBufferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        desc.bufferBytes = 16;
        desc.format = &format;
        buffer = new StreamBuffer(desc, nullptr);
        void* p1 = nullptr;
        std::uint32_t b1 = 0;
        // The flag makes the lock cover all 16 bytes although the size given is 0, which is
        // refused without it.
        ASSERT_EQ(buffer->lock(0, 0, &p1, &b1, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), plat::OK);
        auto* bytes = static_cast<std::uint8_t*>(p1);
        std::iota(bytes, bytes + b1, std::uint8_t{0});
        ASSERT_EQ(buffer->unlock(p1, b1, nullptr, 0), plat::OK);
    }
    void TearDown() override { buffer->release(); }

    std::vector<std::uint8_t> consume(std::size_t bytes)
    {
        // The result is cut to the count that consume returns, so a stopped buffer gives an empty
        // vector and a sound that ends early gives a shorter one.
        std::vector<std::uint8_t> out(bytes, 0xEE);
        out.resize(buffer->consume(out.data(), out.size()));
        return out;
    }
    std::uint32_t cursor()
    {
        // 99 is no offset within 16 bytes, so a call that leaves play unset cannot pass for a real
        // position.
        std::uint32_t play = 99;
        buffer->getCurrentPosition(&play, nullptr);
        return play;
    }

    // desc.format points at this member, so it has to stay alive while desc is in use.
    WaveFormatEx format = stereo16();
    BufferDesc desc;
    StreamBuffer* buffer = nullptr;
};

}  // namespace

TEST_F(StreamBufferTest, WrappingLockGivesTwoRegionsThatHoldTheCurrentBytes)
{
    void* p1 = nullptr;
    void* p2 = nullptr;
    std::uint32_t b1 = 0;
    std::uint32_t b2 = 0;
    // Eight bytes from offset 12 run past the end: 4 fit at 12 to 15, and the other 4 wrap to 0 to
    // 3.
    ASSERT_EQ(buffer->lock(12, 8, &p1, &b1, &p2, &b2, 0), plat::OK);
    ASSERT_EQ(b1, 4u);
    ASSERT_EQ(b2, 4u);
    const auto* r1 = static_cast<std::uint8_t*>(p1);
    const auto* r2 = static_cast<std::uint8_t*>(p2);
    EXPECT_EQ(std::vector<std::uint8_t>(r1, r1 + 4), (std::vector<std::uint8_t>{12, 13, 14, 15}));
    EXPECT_EQ(std::vector<std::uint8_t>(r2, r2 + 4), (std::vector<std::uint8_t>{0, 1, 2, 3}));
    std::memset(p1, 0xAA, b1);
    std::memset(p2, 0xBB, b2);
    ASSERT_EQ(buffer->unlock(p1, b1, p2, b2), plat::OK);

    buffer->play(0, 0, DSBPLAY_LOOPING);
    // Playback starts at offset 0, so the second region's 0xBB comes first and the first region's
    // 0xAA last, with bytes 4 to 11 untouched.
    EXPECT_EQ(consume(16), (std::vector<std::uint8_t>{0xBB, 0xBB, 0xBB, 0xBB, 4, 5, 6, 7, 8, 9, 10, 11, 0xAA, 0xAA,
                                                      0xAA, 0xAA}));
}

TEST_F(StreamBufferTest, WithoutASecondPointerTheLockStopsAtTheEnd)
{
    void* p1 = nullptr;
    std::uint32_t b1 = 0;
    // Starts at 99 so that the 0 below proves lock wrote it.
    std::uint32_t b2 = 99;
    ASSERT_EQ(buffer->lock(8, 16, &p1, &b1, nullptr, &b2, 0), plat::OK);
    // Sixteen bytes were asked for, but only 16 - 8 = 8 lie before the end, and there is nowhere
    // to report a wrapped part.
    EXPECT_EQ(b1, 8u);
    EXPECT_EQ(b2, 0u);
}

TEST_F(StreamBufferTest, WritesStayPrivateUntilUnlock)
{
    void* p1 = nullptr;
    std::uint32_t b1 = 0;
    ASSERT_EQ(buffer->lock(0, 8, &p1, &b1, nullptr, nullptr, 0), plat::OK);
    std::memset(p1, 0x77, b1);
    buffer->play(0, 0, DSBPLAY_LOOPING);
    // Playback still reads the old bytes, since the 0x77 values have only reached the memory that
    // lock handed out.
    EXPECT_EQ(consume(4), (std::vector<std::uint8_t>{0, 1, 2, 3}));
    ASSERT_EQ(buffer->unlock(p1, 6, nullptr, 0), plat::OK);  // only what the unlock names is written back
    // Playback goes on from offset 4. Offsets 4 and 5 are the last of the 6 bytes written back; 6
    // and 7 keep their old values although the locked memory held 0x77 there too.
    EXPECT_EQ(consume(6), (std::vector<std::uint8_t>{0x77, 0x77, 6, 7, 8, 9}));
}

TEST_F(StreamBufferTest, BadLocksAndUnlocksAreRefused)
{
    void* p1 = nullptr;
    void* p2 = nullptr;
    std::uint32_t b1 = 0;
    std::uint32_t b2 = 0;
    EXPECT_EQ(buffer->lock(16, 4, &p1, &b1, &p2, &b2, 0), plat::INVALID_CALL);  // offset past the end
    EXPECT_EQ(buffer->lock(0, 0, &p1, &b1, &p2, &b2, 0), plat::INVALID_CALL);   // nothing
    EXPECT_EQ(buffer->lock(0, 17, &p1, &b1, &p2, &b2, 0), plat::INVALID_CALL);  // more than the buffer
    EXPECT_EQ(buffer->lock(0, 4, nullptr, &b1, &p2, &b2, 0), plat::INVALID_CALL);
    EXPECT_EQ(buffer->unlock(p1, 0, nullptr, 0), plat::INVALID_CALL);  // not locked

    ASSERT_EQ(buffer->lock(4, 4, &p1, &b1, &p2, &b2, 0), plat::OK);
    EXPECT_EQ(buffer->lock(8, 4, &p1, &b1, &p2, &b2, 0), plat::INVALID_CALL);  // one lock at a time
    // An unlock must name the very pointer that lock gave, at most the 4 bytes locked, and no
    // second region when there was none. A refused unlock leaves the lock in place, which is why
    // the last one still succeeds.
    EXPECT_EQ(buffer->unlock(static_cast<std::uint8_t*>(p1) + 1, 3, nullptr, 0), plat::INVALID_CALL);
    EXPECT_EQ(buffer->unlock(p1, 5, nullptr, 0), plat::INVALID_CALL);
    EXPECT_EQ(buffer->unlock(p1, 4, p1, 1), plat::INVALID_CALL);
    EXPECT_EQ(buffer->unlock(p1, 4, nullptr, 0), plat::OK);
}

TEST_F(StreamBufferTest, PlayCursorFollowsWhatIsConsumed)
{
    EXPECT_TRUE(consume(8).empty());  // stopped: nothing plays, nothing moves
    EXPECT_EQ(cursor(), 0u);

    buffer->play(0, 0, DSBPLAY_LOOPING);
    // 24 bytes go once round the 16-byte buffer and 8 further, so the cursor ends at 24 - 16 = 8.
    EXPECT_EQ(consume(24).size(), 24u);
    EXPECT_EQ(cursor(), 8u);
    buffer->stop();
    EXPECT_TRUE(consume(4).empty());
    EXPECT_EQ(cursor(), 8u);  // stop keeps the position

    // Without looping the buffer ends once, then rewinds.
    buffer->play(0, 0, 0);
    // Play resumes at 8 and meets the end 8 bytes later, so only 8 of the 24 bytes asked for come
    // back.
    EXPECT_EQ(consume(24), (std::vector<std::uint8_t>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_FALSE(buffer->playing());
    EXPECT_EQ(cursor(), 0u);
}

TEST(DirectSound, CreatesOnlyPlayablePcmBuffersOfWholeBlocks)
{
    DirectSound* device = new DirectSound(nullptr);
    struct Case {
        const char* what;
        WaveFormatEx format;
        std::uint32_t bytes;
        plat::Result expected;
    };
    // The format fields must agree with each other: the block is channels * bits / 8 and the byte
    // rate is the sample rate times the block. Stereo 16-bit needs a block of 4, so one of 2 is
    // refused. The size must also be whole blocks: 1026 is 256 blocks of 4 with 2 bytes over.
    const Case cases[] = {
        {"stereo 16-bit", stereo16(), 176400, plat::OK},
        {"mono 8-bit", {WAVE_FORMAT_PCM, 1, 22050, 22050, 1, 8, 0}, 22050, plat::OK},
        {"not PCM", {3, 2, 44100, 352800, 8, 32, 0}, 1024, plat::INVALID_CALL},
        {"three channels", {WAVE_FORMAT_PCM, 3, 44100, 264600, 6, 16, 0}, 1200, plat::INVALID_CALL},
        {"24-bit", {WAVE_FORMAT_PCM, 2, 44100, 264600, 6, 24, 0}, 1200, plat::INVALID_CALL},
        {"block align wrong", {WAVE_FORMAT_PCM, 2, 44100, 176400, 2, 16, 0}, 1024, plat::INVALID_CALL},
        {"byte rate wrong", {WAVE_FORMAT_PCM, 2, 44100, 176000, 4, 16, 0}, 1024, plat::INVALID_CALL},
        {"rate too low", {WAVE_FORMAT_PCM, 1, 50, 100, 2, 16, 0}, 1024, plat::INVALID_CALL},
        {"too small", stereo16(), 2, plat::INVALID_CALL},
        {"half a block", stereo16(), 1026, plat::INVALID_CALL},
    };
    for (const Case& c : cases) {
        BufferDesc desc;
        desc.format = &c.format;
        desc.bufferBytes = c.bytes;
        Buffer* made = nullptr;
        EXPECT_EQ(device->createSoundBuffer(&desc, &made, nullptr), c.expected) << c.what;
        // A refused call must leave made null, so a caller can test the pointer as well as the
        // result.
        EXPECT_EQ(made != nullptr, c.expected == plat::OK) << c.what;
        if (made != nullptr) made->release();
    }
    Buffer* made = nullptr;
    EXPECT_EQ(device->createSoundBuffer(nullptr, &made, nullptr), plat::INVALID_CALL);
    EXPECT_EQ(device->setCooperativeLevel(nullptr, DSSCL_PRIORITY), plat::INVALID_CALL);
    device->release();
}
