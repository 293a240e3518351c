/*
 * Encodes short tones, writes them to a temporary folder and has LoadOggVorbis turn them into a
 * WAV image in memory. The fixture's load() leaves the result in image and size; the tests then
 * read header fields at fixed offsets and compare samples with decodeOggFrom(). Damaged, cut and
 * chained files check that a failed load leaves image null, and that a message box appears for a
 * missing file but not for a bad one.
 */
#include "media/sound/load_ogg_vorbis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "ogg_test_files.h"
#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUELL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested rather than joined by &&, because a preprocessor without __has_feature cannot parse the
// call even after a false defined().
#define QUELL_LEAK_CHECK 1
#endif
#endif
#ifdef QUELL_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Allocations made while it lives are left out of the leak check: for what
// a library loses inside itself.
class LibraryLeaksIgnored {
public:
#ifdef QUELL_LEAK_CHECK
    // Disable and enable must pair up on the same thread; the scope of the object sees to that.
    LibraryLeaksIgnored() { __lsan_disable(); }
    ~LibraryLeaksIgnored() { __lsan_enable(); }
#else
    LibraryLeaksIgnored() {}
    ~LibraryLeaksIgnored() {}
#endif
    LibraryLeaksIgnored(const LibraryLeaksIgnored&) = delete;
    LibraryLeaksIgnored& operator=(const LibraryLeaksIgnored&) = delete;
};

// The first Ogg page of a file: its header, lacing values and body.
std::string firstPage(const std::string& ogg)
{
    // A page header has 27 fixed bytes, the last being the number of lacing values; these add up
    // to the body length. One value of 30 gives 27 + 1 + 30 = 58 bytes. The unsigned casts keep a
    // value of 255 from turning into -1.
    const auto segments = static_cast<unsigned char>(ogg.at(26));
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(ogg.at(27 + i));
    return ogg.substr(0, 27 + segments + body);
}

// Reads little-endian bytes at any alignment. The top byte is made unsigned before the shift, as
// its highest bit would otherwise land in the sign bit of an int.
std::uint32_t read32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

class LoadOggVorbisTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        dir.write(name, bytes);
        return dir.file(name);
    }
    bool load(const std::string& path, int bytesPerSample)
    {
        return LoadOggVorbis(path.c_str(), bytesPerSample, image, size, owner());
    }
    plat::win::Window* owner() { return reinterpret_cast<plat::win::Window*>(&marker); }

    plat::fake::FakeHost host;
    plat::fake::TempDir dir;
    std::unique_ptr<std::uint8_t[]> image;
    std::uint32_t size = 0;
    int marker = 0;
};

}  // namespace

TEST_F(LoadOggVorbisTest, StereoImageOfOneAndAHalfSeconds)
{
    const std::string path = write("tone.ogg", encodeOggVorbis(sineTone(440, 1.5, 2, 44100), 2, 44100));
    ASSERT_TRUE(load(path, 2));
    // 1.5 s * 44100 * 4 bytes = 264600 bytes of samples, plus 46 of header: 12 for RIFF and WAVE,
    // 26 for the format chunk, 8 for the head of the data chunk. The RIFF size leaves out its own
    // first 8 bytes, hence 264638.
    ASSERT_EQ(size, 264646u);
    const std::uint8_t* p = image.get();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), 4), "RIFF");
    EXPECT_EQ(read32(p + 4), 264638u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 8), 8), "WAVEfmt ");
    EXPECT_EQ(read32(p + 16), 18u);
    EXPECT_EQ(read16(p + 20), 1);       // PCM
    EXPECT_EQ(read16(p + 22), 2);       // channels
    EXPECT_EQ(read32(p + 24), 44100u);  // samples per second
    EXPECT_EQ(read32(p + 28), 176400u);
    EXPECT_EQ(read16(p + 32), 4);  // block align
    EXPECT_EQ(read16(p + 34), 16);
    EXPECT_EQ(read16(p + 36), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 38), 4), "data");
    EXPECT_EQ(read32(p + 42), 264600u);

    const auto reference = decodeOggFrom(path, 0);
    ASSERT_EQ(reference.size(), 264600u);
    EXPECT_EQ(std::memcmp(p + 46, reference.data(), reference.size()), 0);
    EXPECT_TRUE(host.win().messageBoxes().empty());
}

TEST_F(LoadOggVorbisTest, EightBitImageHoldsUnsignedSamples)
{
    const std::string path = write("mono.ogg", encodeOggVorbis(sineTone(300, 0.5, 1, 22050, 0.8), 1, 22050));
    ASSERT_TRUE(load(path, 1));
    const std::uint8_t* p = image.get();
    EXPECT_EQ(read32(p + 28), 22050u);
    EXPECT_EQ(read16(p + 32), 1);
    EXPECT_EQ(read16(p + 34), 8);
    const auto reference = decodeOggFrom(path, 0);
    // One byte per sample against two in the reference; the check also keeps the loop inside the
    // reference.
    ASSERT_EQ(read32(p + 42) * 2, reference.size());
    for (std::uint32_t i = 0; i < read32(p + 42); ++i) {
        const auto s16 = static_cast<std::int16_t>(read16(reference.data() + 2 * i));
        // 128 is silence in 8-bit samples. The tolerance of 384 is one and a half 8-bit steps, so
        // rounding either way passes: for 1000, the bytes 131 and 132 give 768 and 1024, but 130
        // gives 512, which is 488 off.
        ASSERT_LE(std::abs((p[46 + i] - 128) * 256 - s16), 384) << "sample " << i;
    }
}

TEST_F(LoadOggVorbisTest, FailuresLeaveNoImageAndOnlyAMissingFileIsReported)
{
    const std::string good = write("good.ogg", encodeOggVorbis(sineTone(440, 0.2, 2, 44100), 2, 44100));
    const std::string garbage = write("garbage.ogg", std::string(5000, 'g'));

    // Three bytes per sample is refused even for a good file, and without a message.
    EXPECT_FALSE(load(good, 3));
    EXPECT_FALSE(load(garbage, 2));
    EXPECT_EQ(image, nullptr);
    EXPECT_TRUE(host.win().messageBoxes().empty());

    EXPECT_FALSE(load(dir.file("missing.ogg"), 2));
    ASSERT_EQ(host.win().messageBoxes().size(), 1u);
    const auto& box = host.win().messageBoxes()[0];
    EXPECT_EQ(box.text,
              "oggファイルの読み込みに失敗しました。\n"
              "ファイル名かファイルパスが間違っている可能性があります。\n"
              "ファイル名とパスをチェックしてください。\n"
              "アプリケーションを終了します。");
    EXPECT_EQ(box.caption, "LoadOggVorbis :: fopen Error !!");
    EXPECT_EQ(box.style, plat::win::MB_OK | plat::win::MB_ICONWARNING);
    EXPECT_EQ(box.owner, owner());
}

TEST_F(LoadOggVorbisTest, TruncatedFilesNeverBreakTheImage)
{
    const std::string whole = encodeOggVorbis(sineTone(440, 0.5, 2, 44100), 2, 44100);
    for (std::size_t cut : {std::size_t{0}, std::size_t{30}, std::size_t{200}, whole.size() / 3, whole.size() / 2,
                            whole.size() - 100, whole.size() - 1}) {
        const std::string path = write("cut.ogg", whole.substr(0, cut));
        // A cut may load or fail; what counts is that a failure leaves no image.
        if (!load(path, 2)) {
            EXPECT_EQ(image, nullptr) << cut;
            continue;
        }
        // Whatever decoded is described exactly by its header.
        EXPECT_EQ(read32(image.get() + 42) + 46, size) << cut;
        EXPECT_EQ(read32(image.get() + 4) + 8, size) << cut;
    }
}

TEST_F(LoadOggVorbisTest, AChainWhoseLastLinkStopsAfterItsFirstPageIsRejectedSilently)
{
    // The links of a chain need serial numbers of their own; the pitch follows the number.
    const auto stream = [](std::uint32_t serial) {
        return encodeOggVorbis(sineTone(300.0 * serial, 0.1, 2, 44100), 2, 44100, serial);
    };
    // The first page carries just the identification header, so the last link lacks its other
    // headers. The second chain adds a whole link in between.
    const std::string chains[] = {
        stream(1) + firstPage(stream(2)),
        stream(1) + stream(2) + firstPage(stream(3)),
    };
    for (const std::string& chain : chains) {
        SCOPED_TRACE(chain.size());
        const std::string path = write("chain.ogg", chain);
        {
            // libvorbisfile 1.3.7 loses its serial numbers and the middle
            // link's stream information when it rejects such a chain.
            LibraryLeaksIgnored libraryLeaks;
            EXPECT_FALSE(load(path, 2));
        }
        EXPECT_EQ(image, nullptr);
    }
    EXPECT_TRUE(host.win().messageBoxes().empty());

    // Two whole links still make one image.
    ASSERT_TRUE(load(write("two.ogg", stream(1) + stream(2)), 2));
    EXPECT_EQ(read32(image.get() + 42) + 46, size);
}
