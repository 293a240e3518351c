// The special: its motion, a held button firing through the launcher's
// cooldown, and what keeps it from starting.
#include <gtest/gtest.h>

#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "fighter_fixture.h"

namespace {

class SpecialTest : public FighterTest {
protected:
    // The frames, from 1, in which holding the special fired the level's
    // special barrage.
    std::vector<int> firingsWhileHeld(int n)
    {
        std::vector<int> at;
        for (int f = 1; f <= n; ++f) {
            const int before = one.specials.fired(0);
            frames(1, {INPUT_SPECIAL});
            if (one.specials.fired(0) != before) at.push_back(f);
        }
        return at;
    }
};

}  // namespace

// The motion starts in the frame of the press and fires from the next; it
// shows for 41 frames, and the motion-ending frame still fires. A new
// motion waits for the launcher to be ready again.
TEST_F(SpecialTest, AHeldSpecialFiresEveryCooldownWhileItsMotionRunsThenWaitsForTheLauncher)
{
    const struct {
        std::int32_t cooldown;
        std::vector<int> firings;
    } cases[] = {
        {20, {2, 22, 42, 64, 84, 104, 126}},
        {30, {2, 32, 64, 94, 126}},
        {60, {2, 64, 126}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooldown);
        one.specials.launchers[0].cooldownReset = c.cooldown;
        one.specials.launchers[0].cooldown = 0;
        one.specials.barrages[0].fired = 0;
        one.actor.status.flags.allocate(ACTION_FLAG_COUNT);
        one.actor.wantedMotion = MOTION_IDLE;
        EXPECT_EQ(firingsWhileHeld(130), c.firings);
    }
}

TEST_F(SpecialTest, TheMotionShowsFortyOneFramesWithoutMovingTurningOrShooting)
{
    std::vector<int> motions;
    const float x = one.actor.status.x;
    const float z = one.actor.status.z;
    for (int f = 0; f < 43; ++f) {
        frames(1, {INPUT_SPECIAL, INPUT_UP, INPUT_TURN_LEFT, INPUT_SHOT});
        motions.push_back(one.actor.wantedMotion);
        if (f == 0) {
            ASSERT_TRUE(has(one.actor, ACTION_SPECIAL_MOTION));
            EXPECT_EQ(one.actor.status.counter, 0u);
        }
        if (f == 40) {
            EXPECT_EQ(one.actor.status.x, x);
            EXPECT_EQ(one.actor.status.z, z);
            EXPECT_EQ(one.actor.status.facing, 0);
            EXPECT_EQ(one.shots.fired(0), 0);
        }
    }
    std::vector<int> expected(41, MOTION_SPECIAL);
    // Shooting with the special no longer running shows the idle motion.
    expected.push_back(MOTION_IDLE);
    expected.push_back(MOTION_IDLE);
    EXPECT_EQ(motions, expected);
    EXPECT_FALSE(has(one.actor, ACTION_SPECIAL_MOTION));
    EXPECT_EQ(one.shots.fired(0), 1);
}

TEST_F(SpecialTest, ACoolingLauncherDropsThePressAndMeleeWinsAPressInTheSameFrame)
{
    one.specials.launchers[0].cooldown = 3;
    frames(1, {INPUT_SPECIAL});
    EXPECT_FALSE(has(one.actor, ACTION_SPECIAL_MOTION));
    EXPECT_FALSE(has(one.actor, ACTION_SPECIAL));
    EXPECT_EQ(one.specials.fired(0), 0);

    one.specials.launchers[0].cooldown = 0;
    frames(1, {INPUT_SPECIAL, INPUT_MELEE});
    EXPECT_FALSE(has(one.actor, ACTION_SPECIAL_MOTION));
    EXPECT_TRUE(has(one.actor, ACTION_MELEE_CHAIN));
    EXPECT_TRUE(has(one.actor, ACTION_MELEE_LUNGE));
    // A running chain drops the special too.
    frames(5, {INPUT_SPECIAL});
    EXPECT_FALSE(has(one.actor, ACTION_SPECIAL_MOTION));
    EXPECT_EQ(one.specials.fired(0), 0);
}

TEST_F(SpecialTest, AMeleePressDuringTheMotionIsDropped)
{
    frames(1, {INPUT_SPECIAL});
    frames(5, {INPUT_MELEE});
    EXPECT_FALSE(has(one.actor, ACTION_MELEE_PRESSED));
    EXPECT_FALSE(has(one.actor, ACTION_MELEE_CHAIN));
    frames(40);
    EXPECT_FALSE(has(one.actor, ACTION_MELEE_CHAIN));
}

// While a card runs the special button uses the card's launcher and casts.
TEST_F(SpecialTest, DuringACardTheSpecialTakesTheCardsLauncherAndCastsIt)
{
    one.actor.status.flags.set(ACTION_SPELL_ACTIVE);
    one.actor.spellIndex = 1;
    one.actor.spellTimeLeft = 1000;
    one.spells.launchers[1].cooldown = 2;
    frames(1, {INPUT_SPECIAL});
    EXPECT_FALSE(has(one.actor, ACTION_SPECIAL_MOTION));
    frames(1);
    frames(1, {INPUT_SPECIAL});
    EXPECT_TRUE(has(one.actor, ACTION_SPECIAL_MOTION));
    frames(3, {INPUT_SPECIAL});
    EXPECT_EQ(one.actor.casts[1], 3);
    EXPECT_EQ(one.specials.fired(0), 0);
}

TEST_F(SpecialTest, ACardIndexPastTheSpellLaunchersCountsAsNotReady)
{
    one.actor.spellLaunchers.count = 1;
    one.actor.status.flags.set(ACTION_SPELL_ACTIVE);
    one.actor.spellTimeLeft = 1000;
    for (std::int32_t index : {1, 2, -1, 7}) {
        one.actor.spellIndex = index;
        frames(1, {INPUT_SPECIAL});
        EXPECT_FALSE(has(one.actor, ACTION_SPECIAL_MOTION)) << index;
    }
    one.actor.spellLaunchers = LauncherGroup{};
    one.actor.spellIndex = 0;
    frames(1, {INPUT_SPECIAL});
    EXPECT_FALSE(has(one.actor, ACTION_SPECIAL_MOTION));
}
