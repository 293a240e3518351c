#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "media/sound/sound_effect_bank.h"
#include "platform/fake/fake_host.h"
#include "platform/fs/path_lookup.h"
#include "played_effects.h"
#include "test_paths.h"

// A fake host with the game's sound effects loaded from the data tree, so
// that what the battle plays can be read back by bank slot.
class BattleSoundsTest : public ::testing::Test {
protected:
    BattleSoundsTest()
    {
        const std::string previous = plat::fs::currentDirectory();
        if (chdir(dataDir().c_str()) == 0) {
            theSoundEffectBank().load(nullptr);
            if (chdir(previous.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous;
        } else {
            ADD_FAILURE() << "no data tree at " << dataDir();
        }
    }
    ~BattleSoundsTest() override { theSoundEffectBank().release(nullptr); }

    // Bank slots played since the last call.
    std::vector<int> played() { return effectsPlayedSince(host.dmusic(), seen_); }
    const std::vector<plat::fake::RecordedMessageBox>& messageBoxes() { return host.win().messageBoxes(); }

    plat::fake::FakeHost host;

private:
    std::size_t seen_ = 0;
};
