/*
 * Checks one effect's life through the calls it makes on the fake host: DirectAudioInit creates
 * the shared loader, open builds a performance and audio path, load makes and downloads a segment,
 * and DirectAudioRelease undoes this before directAudioShutdown. The tests read the call log and
 * the recorded message boxes, and inject faults by call name. Log and boxes keep growing during a
 * test, so many checks first note the current size and look only at what was added after it.
 */
#include "media/sound/sound.h"

#include <gtest/gtest.h>

#include <functional>

#include "media/sound/direct_audio.h"
#include "ogg_test_files.h"
#include "platform/dmusic/types.h"
#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"
#include "platform/fs/path_lookup.h"

using namespace plat::dmusic;
using plat::fake::Call;

namespace {

// Text and caption of one message box, comparable so that whole lists can be checked in one
// expectation.
struct Box {
    std::string text;
    std::string caption;
    bool operator==(const Box&) const = default;
};

// Lets GoogleTest print a readable box when a list comparison fails.
std::ostream& operator<<(std::ostream& os, const Box& b) { return os << b.caption << ": " << b.text; }

const char* const INIT = "DirectAudioInit Error !";
const char* const FOPEN_TEXT =
    "oggファイルの読み込みに失敗しました。\nファイル名かファイルパスが間違っている可能性があります。\n"
    "ファイル名とパスをチェックしてください。\nアプリケーションを終了します。";

// These three readers throw on a missing argument or one of another type, so a changed call layout
// fails the test instead of giving a wrong value.
std::int64_t num(const Call& c, std::size_t i) { return std::get<std::int64_t>(c.args.at(i)); }
const void* ptr(const Call& c, std::size_t i) { return std::get<const void*>(c.args.at(i)); }
std::string str(const Call& c, std::size_t i) { return std::get<std::string>(c.args.at(i)); }

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The loader has to exist before a sound can load. Its creation also uses up the first
        // CoCreateInstance, so a later fault on that name hits the sound's performance.
        ASSERT_TRUE(DirectAudioInit(owner()));
        toneFile = dir.file("tone.ogg");
        dir.write("tone.ogg", encodeOggVorbis(sineTone(440, 0.25, 2, 44100), 2, 44100));
        // Forgets the calls of the initialisation, so that a test's log starts with its own first
        // call.
        host.log().clear();
    }
    void TearDown() override
    {
        // Also runs after a test that has already released the sound, so a second release must be
        // harmless. The shutdown comes last because it ends what DirectAudioInit set up.
        DirectAudioRelease(sound, owner());
        directAudioShutdown();
    }

    plat::win::Window* owner() { return reinterpret_cast<plat::win::Window*>(&marker); }
    // Ignores the result of open on purpose: the failure cases need load to run even when the
    // performance could not be made.
    bool openAndLoad(Sound& s, const std::string& path)
    {
        s.open(owner());
        return s.load(path.c_str(), owner());
    }
    // Returns the boxes added since index first, and checks on the way that they were shown for
    // the test's own window.
    std::vector<Box> boxesFrom(std::size_t first)
    {
        std::vector<Box> out;
        const auto& all = host.win().messageBoxes();
        for (std::size_t i = first; i < all.size(); ++i) {
            out.push_back(Box{all[i].text, all[i].caption});
            EXPECT_EQ(all[i].owner, &marker);
        }
        return out;
    }
    std::vector<std::string> namesFrom(std::size_t first)
    {
        const auto all = host.log().names();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    }

    plat::fake::FakeHost host;
    plat::fake::TempDir dir;
    std::string toneFile;
    Sound sound;
    int marker = 0;
};

}  // namespace

TEST_F(SoundTest, OpenAndLoadBuildTheEffectsOwnPerformancePathAndSegment)
{
    ASSERT_TRUE(sound.open(owner()));
    ASSERT_TRUE(sound.load(toneFile.c_str(), owner()));
    EXPECT_EQ(sound.loaded, 1);
    EXPECT_EQ(sound.kind, SOUND_OGG);
    EXPECT_EQ(host.log().names(),
              (std::vector<std::string>{"CoCreateInstance", "InitAudio", "CreateStandardAudioPath", "GetObjectInPath",
                                        "SetFX", "Activate", "SetSearchDirectory", "GetObject", "Download"}));

    const Call init = host.log().named("InitAudio")[0];
    // The window given to open must reach InitAudio unchanged.
    EXPECT_EQ(ptr(init, 1), owner());
    EXPECT_EQ(num(init, 2), DMUS_APATH_DYNAMIC_STEREO);
    EXPECT_EQ(num(init, 3), 64);
    EXPECT_EQ(num(init, 4), DMUS_AUDIOF_ALL);
    const Call path = host.log().named("CreateStandardAudioPath")[0];
    EXPECT_EQ(num(path, 1), DMUS_APATH_DYNAMIC_STEREO);
    EXPECT_EQ(num(path, 3), 0);  // made inactive, activated afterwards
    EXPECT_EQ(num(host.log().named("Activate")[0], 1), 1);
    EXPECT_EQ(num(host.log().named("SetFX")[0], 1), 0);
    const Call search = host.log().named("SetSearchDirectory")[0];
    EXPECT_EQ(str(search, 2), plat::fs::currentDirectory());

    // The segment comes from the decoded image, which the sound keeps.
    const Call get = host.log().named("GetObject")[0];
    EXPECT_EQ(num(get, 1), 848);
    EXPECT_EQ(num(get, 2), DMUS_OBJ_CLASS | DMUS_OBJ_MEMORY);
    EXPECT_EQ(str(get, 3), "CLSID_DirectMusicSegment");
    // 0.25 s at 44100 Hz is 11025 frames; at 4 bytes per stereo frame that makes 44100 bytes, plus
    // 46 bytes in front of the samples.
    EXPECT_EQ(num(get, 4), 46 + 44100);  // a quarter second of stereo
    EXPECT_EQ(ptr(get, 5), sound.waveImage.get());
    EXPECT_EQ(ptr(get, 7), sound.segment);
    EXPECT_EQ(ptr(host.log().named("Download")[0], 1), sound.performance);
}

TEST_F(SoundTest, PlaySetsTheRepeatsForTheCountAndPlaysOnTheOwnPath)
{
    // Never opened or loaded: play and stop both answer 2 and make no call on the host.
    Sound silent;
    EXPECT_EQ(silent.play(1), 2);
    EXPECT_EQ(silent.stop(0, DMUS_SEGF_DEFAULT), 2);
    EXPECT_TRUE(host.log().calls().empty());

    ASSERT_TRUE(openAndLoad(sound, toneFile));
    // The count is the number of times heard, while repeats are the extra rounds: 3 becomes 2, 1
    // becomes 0, and 0 asks for an endless loop.
    const struct {
        int count;
        std::int64_t repeats;
    } cases[] = {{0, DMUS_SEG_REPEAT_INFINITE}, {1, 0}, {3, 2}};
    for (const auto& c : cases) {
        const std::size_t from = host.log().calls().size();
        EXPECT_EQ(sound.play(c.count), 1);
        // The repeats must be set before the segment starts, since the play takes them from the
        // segment.
        ASSERT_EQ(namesFrom(from), (std::vector<std::string>{"SetRepeats", "PlaySegmentEx"})) << c.count;
        EXPECT_EQ(num(host.log().calls()[from], 1), c.repeats) << c.count;
    }
    const auto plays = host.dmusic().playsOf(sound.segment);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[2].performance, sound.performance);
    EXPECT_EQ(plays[2].path, sound.audioPath);
    EXPECT_EQ(plays[2].repeats, 2u);

    EXPECT_EQ(sound.stop(0, DMUS_SEGF_DEFAULT), 1);
    // A stop that reaches the performance but fails gives 0, which differs from the 2 for a sound
    // with nothing to stop.
    host.faults().failOnce("StopEx");
    EXPECT_EQ(sound.stop(0, DMUS_SEGF_DEFAULT), 0);
}

TEST_F(SoundTest, WaveFilesAndNamesWithoutExtensionLoadFromFile)
{
    std::string wave = "RIFF";
    // A minimal 8-bit mono PCM wave at 8000 Hz with four samples. The explicit length 36 is needed
    // because the literal contains zero bytes; with the samples the body has 40 bytes, which is
    // the 0x28 in the RIFF size.
    const std::string body = std::string("WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x04\0\0\0", 36) + "\x80\x90\xa0\xb0";
    wave += std::string("\x28\0\0\0", 4) + body;
    dir.write("click.wav", wave);
    dir.write("click", wave);
    for (const auto& [name, kind] : {std::pair{"click.wav", SOUND_WAV}, std::pair{"click", SOUND_UNKNOWN}}) {
        Sound s;
        EXPECT_TRUE(openAndLoad(s, dir.file(name))) << name;
        EXPECT_EQ(s.kind, kind) << name;
        // The loader reads these files itself, so no decoded image is kept, unlike for Ogg.
        EXPECT_EQ(s.waveImage, nullptr);
        DirectAudioRelease(s, owner());
    }
    EXPECT_EQ(host.log().count("LoadObjectFromFile"), 2u);
    EXPECT_TRUE(host.win().messageBoxes().empty());
}

TEST_F(SoundTest, EachFailedStepShowsItsMessageAndTheGameGoesOn)
{
    // Opens but does not decode, so it gives the decoding box alone; the missing Ogg file gives
    // the opening box as well.
    dir.write("broken.ogg", std::string(3000, 'x'));
    dir.write("song.mid", std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\0", 22));
    // A null fault means that the file itself causes the failure. Two rows stand out: without a
    // performance, load still goes on and reports the failed download too, while a failed
    // InitAudio shows its box and yet leaves the sound loaded.
    const struct {
        const char* what;
        const char* fault;
        std::string path;
        std::uint16_t loaded;
        std::vector<Box> boxes;
    } cases[] = {
        {"performance", "CoCreateInstance", toneFile, 0,
         {{"DirectMusicPerformance8オブジェクトの作成に失敗", INIT}, {"セグメント１のバンドのダウンロードに失敗", INIT}}},
        {"audio initialisation", "InitAudio", toneFile, 1, {{"DirectMusicPerformance8の初期化に失敗", INIT}}},
        {"search path", "SetSearchDirectory", toneFile, 0, {{"検索パスの設定に失敗", INIT}}},
        {"missing ogg", nullptr, dir.file("SE03.ogg"), 0,
         {{FOPEN_TEXT, "LoadOggVorbis :: fopen Error !!"}, {"OggVorbisをWaveへのデコードに失敗", "LoadOggVorbis Error !!"}}},
        {"corrupt ogg", nullptr, dir.file("broken.ogg"), 0,
         {{"OggVorbisをWaveへのデコードに失敗", "LoadOggVorbis Error !!"}}},
        {"segment from memory", "GetObject", toneFile, 0, {{"セグメント作成に失敗", "Segment Set Error !!"}}},
        {"missing wave", nullptr, dir.file("gone.wav"), 0, {{"セグメントのロードに失敗", INIT}}},
        {"MIDI", nullptr, dir.file("song.mid"), 0, {{"セグメントのロードに失敗", INIT}}},
        {"download", "Download", toneFile, 0, {{"セグメント１のバンドのダウンロードに失敗", INIT}}},
    };
    for (const auto& c : cases) {
        // Removes a fault that the previous case may have left unused, so that it cannot strike
        // here.
        host.faults().clearAll();
        if (c.fault != nullptr) host.faults().failOnce(c.fault);
        const std::size_t first = host.win().messageBoxes().size();
        Sound s;
        openAndLoad(s, c.path);
        EXPECT_EQ(s.loaded, c.loaded) << c.what;
        EXPECT_EQ(boxesFrom(first), c.boxes) << c.what;
        if (s.loaded == 0) {
            EXPECT_EQ(s.play(1), 2) << c.what;
        }
        DirectAudioRelease(s, owner());
    }
    // And the next effect loads as if nothing had happened.
    host.faults().clearAll();
    EXPECT_TRUE(openAndLoad(sound, toneFile));
}

TEST_F(SoundTest, ReleaseStopsUnloadsAndClosesDownInOrder)
{
    ASSERT_TRUE(openAndLoad(sound, toneFile));
    // An endless play, so the segment is still sounding when the release begins.
    sound.play(0);
    const std::size_t from = host.log().calls().size();
    DirectAudioRelease(sound, owner());
    EXPECT_EQ(namesFrom(from),
              (std::vector<std::string>{"Release", "Release", "Stop", "Unload", "Release", "CloseDown", "Release"}));
    std::vector<std::string> kinds;
    // The log was cleared in SetUp and loading releases nothing, so the whole log holds just the
    // four releases of this call. The performance goes last, after its path, buffer and segment.
    for (const Call& c : host.log().named("Release")) kinds.push_back(str(c, 1));
    EXPECT_EQ(kinds, (std::vector<std::string>{"AudioPath", "Buffer", "Segment", "Performance"}));
    EXPECT_EQ(sound.performance, nullptr);
    EXPECT_EQ(sound.segment, nullptr);
    EXPECT_EQ(sound.waveImage, nullptr);
    // Still marked loaded, yet nothing is left to play.
    EXPECT_EQ(sound.loaded, 1);
    EXPECT_EQ(sound.play(1), 2);
}

TEST_F(SoundTest, ReleaseReportsEachFailedStepAndStillFreesEverything)
{
    const struct {
        const char* fault;
        const char* text;
    } cases[] = {
        {"Stop", "全セグメントの演奏停止に失敗"},
        {"Unload", "セグメントのアンロードに失敗"},
        {"CloseDown", "IDirectMusicPerformance8::CloseDownに失敗"},
    };
    for (const auto& c : cases) {
        Sound s;
        ASSERT_TRUE(openAndLoad(s, toneFile));
        s.play(1);
        // The log spans the three cases, so the releases are counted as a difference.
        const std::size_t releases = host.log().count("Release");
        const std::size_t first = host.win().messageBoxes().size();
        host.faults().failOnce(c.fault);
        DirectAudioRelease(s, owner());
        EXPECT_EQ(boxesFrom(first), (std::vector<Box>{{c.text, "DirectAudioRelease Error !!"}})) << c.fault;
        // Path, buffer, segment and performance: a failed step must not cut the release short.
        EXPECT_EQ(host.log().count("Release") - releases, 4u) << c.fault;
    }
}

// Stands outside the fixture because SetUp there insists on a successful DirectAudioInit.
TEST(DirectAudio, WithoutALoaderEffectsStaySilentAndNothingBreaks)
{
    plat::fake::FakeHost host;
    plat::fake::TempDir dir;
    dir.write("tone.ogg", encodeOggVorbis(sineTone(440, 0.1, 2, 44100), 2, 44100));
    // Fails the first creation only, which is the loader's; the performance made later by open
    // succeeds.
    host.faults().failOnce("CoCreateInstance");
    EXPECT_FALSE(DirectAudioInit(nullptr));
    EXPECT_EQ(Sound::loader, nullptr);
    ASSERT_EQ(host.win().messageBoxes().size(), 1u);
    EXPECT_EQ(host.win().messageBoxes()[0].text, "DirectMusicLoader8オブジェクトの作成に失敗");
    EXPECT_EQ(host.win().messageBoxes()[0].caption, INIT);

    Sound s;
    EXPECT_TRUE(s.open(nullptr));
    EXPECT_FALSE(s.load(dir.file("tone.ogg").c_str(), nullptr));
    EXPECT_EQ(s.play(1), 2);
    // Still the one box from the initialisation: a load without a loader fails silently.
    EXPECT_EQ(host.win().messageBoxes().size(), 1u);
    DirectAudioRelease(s, nullptr);
    directAudioShutdown();
    EXPECT_EQ(host.log().names().front(), "CoInitialize");
    EXPECT_EQ(host.log().names().back(), "CoUninitialize");
}
