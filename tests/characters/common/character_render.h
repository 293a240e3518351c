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

// Both players as character C, built by its set-up on the real back end in
// the generated data tree: player 1 in the normal colours, player 2 in the
// other ones. Released, and their lists freed, at the end.
template <class C>
class CharacterRenderTest : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        RealGraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        if (!std::filesystem::exists(dataDir() + "/material/character")) GTEST_SKIP() << "the data tree is not generated";
        previous = std::filesystem::current_path().string();
        ASSERT_EQ(chdir(dataDir().c_str()), 0);
        for (int p = 0; p < 2; ++p) {
            characters[p].setup(CharacterSetupArgs{p == 0 ? COLOUR_NORMAL : COLOUR_ANOTHER, graphics.get(), &drawList,
                                                   camera.get(), &keys[p], &poses[1 - p], &poses[p], &bullets[p],
                                                   &barrages[p]});
            ASSERT_NE(characters[p].actor, nullptr);
        }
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

    PlayerActor& fighter(int p) { return *characters[p].actor; }

    DrawList drawList{256};
    KeyBinding keys[2] = {KeyBinding(nullptr, nullptr), KeyBinding(nullptr, nullptr)};
    PoseRecord poses[2];
    BulletManager* bullets[2] = {nullptr, nullptr};
    Barragemanager* barrages[2] = {nullptr, nullptr};
    C characters[2];
    std::string previous;
};
