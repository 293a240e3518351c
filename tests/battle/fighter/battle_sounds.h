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

// The game's sound effects loaded from the data tree for as long as this
// lives, so that what the battle plays can be read back by bank slot.
class LoadedBattleSounds {
public:
    explicit LoadedBattleSounds(plat::fake::FakeHost& host) : host_(host)
    {
        const std::string previous = plat::fs::currentDirectory();
        if (chdir(dataDir().c_str()) == 0) {
            theSoundEffectBank().load(nullptr);
            if (chdir(previous.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous;
        } else {
            ADD_FAILURE() << "no data tree at " << dataDir();
        }
    }
    ~LoadedBattleSounds() { theSoundEffectBank().release(nullptr); }
    LoadedBattleSounds(const LoadedBattleSounds&) = delete;
    LoadedBattleSounds& operator=(const LoadedBattleSounds&) = delete;

    // Bank slots played since the last call.
    std::vector<int> played() { return effectsPlayedSince(host_.dmusic(), seen_); }

private:
    plat::fake::FakeHost& host_;
    std::size_t seen_ = 0;
};

// A fake host with the battle's sound effects.
class BattleSoundsTest : public ::testing::Test {
protected:
    std::vector<int> played() { return sounds_.played(); }
    const std::vector<plat::fake::RecordedMessageBox>& messageBoxes() { return host.win().messageBoxes(); }

    plat::fake::FakeHost host;

private:
    LoadedBattleSounds sounds_{host};
};
