#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/player_actor.h"
#include "battle/fighter/pose_record.h"
#include "characters/common/character.h"
#include "media/graphics/draw_list.h"
#include "media/input/key_binding.h"
#include "real_graphics.h"
#include "test_paths.h"

// Characters C for both players, built by their set-up on the real back end
// in the generated data tree when a test asks; released, and their lists
// freed, at the end.
template <class C>
class CharactersOnTheRealDevice : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        RealGraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        if (!std::filesystem::exists(dataDir() + "/material/character")) GTEST_SKIP() << "the data tree is not generated";
        previous = std::filesystem::current_path().string();
        ASSERT_EQ(chdir(dataDir().c_str()), 0);
    }
    void TearDown() override
    {
        for (int p = 0; p < 2; ++p) {
            characters[p].release();
            delete bullets[p];
            delete barrages[p];
        }
        if (!previous.empty()) static_cast<void>(chdir(previous.c_str()));
        RealGraphicsTest::TearDown();
    }

    void build(int p, ColourVariant variant)
    {
        characters[p].setup(CharacterSetupArgs{variant, graphics.get(), &drawList, camera.get(), &keys[p],
                                               &poses[1 - p], &poses[p], &bullets[p], &barrages[p]});
    }
    PlayerActor& fighter(int p) { return *characters[p].actor; }

    // Room for a whole field of bullets.
    DrawList drawList{8192};
    KeyBinding keys[2] = {KeyBinding(nullptr, nullptr), KeyBinding(nullptr, nullptr)};
    PoseRecord poses[2];
    BulletManager* bullets[2] = {nullptr, nullptr};
    Barragemanager* barrages[2] = {nullptr, nullptr};
    C characters[2];
    std::string previous;
};

// Both players as character C: player 1 in the normal colours, player 2 in
// the other ones.
template <class C>
class CharacterRenderTest : public CharactersOnTheRealDevice<C> {
protected:
    void SetUp() override
    {
        CharactersOnTheRealDevice<C>::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) return;
        for (int p = 0; p < 2; ++p) {
            this->build(p, p == 0 ? COLOUR_NORMAL : COLOUR_ANOTHER);
            ASSERT_NE(this->characters[p].actor, nullptr);
        }
    }
};
