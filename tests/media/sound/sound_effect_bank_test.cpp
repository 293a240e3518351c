/*
 * Runs the effect bank against the fake host, with generated Ogg files in a temporary directory.
 * The fixture makes that directory current, because the bank finds its effects by relative path.
 * One test loads with a file missing and matches the logged segment creations to the slots; the
 * other releases a full bank and checks the order of the logged calls. Both depend on the mapping
 * from slots to file numbers, which skips 19.
 */
#include "media/sound/sound_effect_bank.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "ogg_test_files.h"
#include "platform/dmusic/types.h"
#include "platform/fake/fake_host.h"
#include "platform/fake/temp_dir.h"
#include "platform/fs/path_lookup.h"

using plat::fake::Call;

namespace {

// Effect file n lasts 1000 + 10 n frames, so each slot shows which file it
// was loaded from.
std::int64_t imageBytesOfFile(int n) { return 46 + 4 * (1000 + 10 * n); }

class SoundEffectBankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so that TearDown can leave the temporary directory before the fixture's members,
        // dir among them, are destroyed.
        previous = plat::fs::currentDirectory();
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(previous.c_str()), 0); }

    void writeEffects(const std::set<int>& numbers)
    {
        for (int n : numbers) {
            char name[64];
            std::snprintf(name, sizeof name, "material/sound/SE%02d.ogg", n);
            const auto frames = 1000 + 10 * n;
            dir.write(name, encodeOggVorbis(sineTone(200 + 20 * n, frames / 44100.0, 2, 44100), 2, 44100));
        }
    }
    plat::win::Window* owner() { return reinterpret_cast<plat::win::Window*>(&marker); }

    // Declared before bank and so destroyed after it: the fake host is still there while the
    // bank's destructor runs.
    plat::fake::FakeHost host;
    plat::fake::TempDir dir;
    std::string previous;
    SoundEffectBank bank;
    int marker = 0;
};

}  // namespace

TEST_F(SoundEffectBankTest, LoadsSe01ToSe18AndSe20ToSe27AndAMissingFileCostsOnlyItsSlot)
{
    // 25 files: number 3 is left out to make a gap in the bank, number 19 because the bank has no
    // slot for it.
    std::set<int> numbers;
    for (int n = 1; n <= 27; ++n)
        if (n != 3 && n != 19) numbers.insert(n);
    writeEffects(numbers);

    EXPECT_EQ(bank.load(owner()), 0);

    // Both boxes belong to file 3, one from opening and one from decoding. A try at file 19 would
    // have added more.
    ASSERT_EQ(host.win().messageBoxes().size(), 2u);
    EXPECT_EQ(host.win().messageBoxes()[0].caption, "LoadOggVorbis :: fopen Error !!");
    EXPECT_EQ(host.win().messageBoxes()[1].text, "OggVorbisをWaveへのデコードに失敗");
    EXPECT_EQ(host.win().messageBoxes()[1].caption, "LoadOggVorbis Error !!");
    for (int slot = 0; slot < SOUND_EFFECT_COUNT; ++slot)
        EXPECT_EQ(bank.sounds[slot].loaded, slot == SE_CANCEL ? 0 : 1) << slot;

    // Each loaded slot holds its own file's image, in slot order.
    const auto images = host.log().named("GetObject");
    ASSERT_EQ(images.size(), 25u);
    std::size_t next = 0;
    for (int slot = 0; slot < SOUND_EFFECT_COUNT; ++slot) {
        if (slot == SE_CANCEL) continue;
        // Slots 0 to 17 hold files 1 to 18 and later slots skip 19: slot 17 is file 18, slot 18 is
        // file 20.
        const int file = slot < 18 ? slot + 1 : slot + 2;
        EXPECT_EQ(std::get<std::int64_t>(images[next].args[4]), imageBytesOfFile(file)) << slot;
        EXPECT_EQ(std::get<const void*>(images[next].args[7]), bank.sounds[slot].segment) << slot;
        ++next;
    }
    EXPECT_EQ(bank.sounds[SE_CANCEL].play(1), 2);
    EXPECT_EQ(bank.sounds[SE_SHOT].play(3), 1);
    bank.release(owner());
}

TEST_F(SoundEffectBankTest, ReleaseStopsEveryEffectThenShutsTheSoundSystemDown)
{
    std::set<int> numbers;
    for (int n = 1; n <= 27; ++n)
        if (n != 19) numbers.insert(n);
    writeEffects(numbers);
    bank.load(owner());
    bank.sounds[SE_CURSOR].play(1);
    // Drops the calls made by load and play, so the counts below belong to release alone.
    host.log().clear();

    bank.release(owner());
    const auto stops = host.log().named("StopEx");
    // One stop per slot, although just the cursor effect was played.
    ASSERT_EQ(stops.size(), 26u);
    for (const Call& c : stops) EXPECT_EQ(std::get<std::int64_t>(c.args[3]), plat::dmusic::DMUS_SEGF_DEFAULT);
    EXPECT_EQ(host.log().count("CloseDown"), 26u);
    // Each slot is stopped before it is released, and the loader and COM go last.
    EXPECT_LT(host.log().find("StopEx"), host.log().find("CloseDown"));
    const auto names = host.log().names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "Release");
    EXPECT_EQ(std::get<std::string>(host.log().calls()[names.size() - 2].args[1]), "Loader");
    EXPECT_EQ(names.back(), "CoUninitialize");
    EXPECT_TRUE(host.win().messageBoxes().empty());
    EXPECT_EQ(Sound::loader, nullptr);
}
