// A whole vs-computer bout of the real characters plays the same twice from
// the same start and the same keys: the computer, the effects and the
// characters take their numbers from the one sequence in a fixed order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/game_context.h"
#include "battle/fighter/player_actor.h"
#include "characters/common/character.h"
#include "platform/crt/rand.h"
#include "platform/input/key_codes.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/scene_harness.h"

namespace {

struct FighterState {
    float x, z, facing;
    std::int32_t life, level, behaviour;
    std::uint32_t stagger;
    bool operator==(const FighterState&) const = default;
};

FighterState stateOf(const PlayerActor& fighter)
{
    return {fighter.status.x,     fighter.status.z, fighter.status.facing, fighter.status.life,
            fighter.level,        fighter.npcBehaviour, fighter.status.stagger};
}

// Kesta against Kesta in the library; player 1 walks, turns, shoots and
// fires specials in a fixed rhythm. The states of both fighters per frame.
std::vector<FighterState> playBout(int frames)
{
    SceneHarness harness;
    harness.host.setRecording(plat::fake::Recording::countsOnly());
    GameContext& context = harness.context();
    context.mode = MODE_VS_COMPUTER;
    context.characters[0] = context.characters[1] = 0;
    context.variants[0] = 0;
    context.variants[1] = 1;
    plat::crt::srand(1);
    BattleScene scene;
    EXPECT_EQ(scene.enter(&context), 1);
    std::vector<FighterState> states;
    for (int f = 0; f < frames; ++f) {
        const std::uint64_t now = harness.frames();
        if (f % 200 < 120) harness.press(plat::input::DIK_UP, now);
        if (f % 350 < 40) harness.press(plat::input::DIK_A, now);
        if (f % 60 < 30) harness.press(plat::input::DIK_Z, now);
        if (f % 300 < 50) harness.press(plat::input::DIK_C, now);
        if (scene.frame() != 1) break;
        states.push_back(stateOf(*scene.characters[0]->actor));
        states.push_back(stateOf(*scene.characters[1]->actor));
    }
    scene.leave();
    return states;
}

TEST(KestaBoutDeterminism, TheSameStartAndKeysGiveTheSameBoutFrameByFrame)
{
    const std::vector<FighterState> first = playBout(900);
    const std::vector<FighterState> second = playBout(900);
    ASSERT_EQ(first.size(), second.size());
    ASSERT_GT(first.size(), 0u);
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i / 2;

    // The bout was a real one: the computer moved and somebody was hurt.
    bool moved = false;
    bool hurt = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i % 2 == 1) moved = moved || first[i].x != 0 || first[i].z != -20;
        hurt = hurt || first[i].life < 10000;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(hurt);
}

}  // namespace
