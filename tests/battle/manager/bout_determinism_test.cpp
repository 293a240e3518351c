// Two bouts from the same start with the same inputs play the same, frame
// by frame: the computer's choices come from the one sequence in a fixed
// order.
#include <gtest/gtest.h>

#include <vector>

#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/battle_fixture.h"
#include "platform/crt/rand.h"
#include "platform/input/key_codes.h"

namespace {

struct FighterState {
    float x, z, facing, heading;
    std::int32_t level, behaviour, counter;
    bool operator==(const FighterState&) const = default;
};

FighterState stateOf(const PlayerActor& fighter)
{
    return {fighter.status.x,    fighter.status.z, fighter.status.facing, fighter.heading,
            fighter.level,       fighter.npcBehaviour, fighter.npcCounter};
}

class BoutDeterminismTest : public BattleTest {
protected:
    // Player 1 walks and turns in a fixed pattern; the states of both
    // fighters after each frame.
    std::vector<FighterState> playBout(std::uint32_t seed, int frames)
    {
        one.bind(BUTTON_UP, plat::input::DIK_UP);
        one.bind(BUTTON_TURN_LEFT, plat::input::DIK_Q);
        plat::crt::srand(seed);
        NpcBattleManager manager;
        EXPECT_EQ(initManager(manager), 0);
        std::vector<FighterState> states;
        for (int f = 0; f < frames; ++f) {
            one.hold(plat::input::DIK_UP, f % 200 < 120);
            one.hold(plat::input::DIK_Q, f % 350 < 40);
            manager.frame();
            states.push_back(stateOf(one.actor));
            states.push_back(stateOf(two.actor));
        }
        return states;
    }
};

TEST_F(BoutDeterminismTest, TheSameStartAndInputsGiveTheSameBout)
{
    const std::vector<FighterState> first = playBout(2024, 3000);
    one.prepare();
    two.prepare();
    const std::vector<FighterState> second = playBout(2024, 3000);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i / 2;

    // The computer did act: it moved away from its start.
    bool moved = false;
    for (std::size_t i = 1; i < first.size(); i += 2) moved = moved || first[i].x != 0 || first[i].z != -20;
    EXPECT_TRUE(moved);
}

}  // namespace
