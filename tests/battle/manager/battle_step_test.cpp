// The simulation step: pose records, the arena, items, bullets standing
// still in a spell's closing phase, the frame's drawables and the knock-out.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet.h"
#include "battle/effects/effect_list.h"
#include "battle/fighter/action_flag.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/manager/battle_fixture.h"

namespace {

// Drives the manager's simulation step and checks what it leaves behind. The fixtures run the
// manager's set-up first; a test then writes straight into fighters, items or bullets, runs a step
// with update() or frame(), or calls one part of it, and reads the fields back. The order inside a
// step matters to several results: poses are written before the arena clamp, and a cut-in empties
// the bullet lists before hits are tested. The bout's end is latched in `over`, which stops
// further steps.
TEST(PoseFacing, WholeDegreesBetweenMinusAndPlus180)
{
    struct Case {
        float facing, pose;
    };
    // The expected values follow from dropping the fraction towards zero first and wrapping after:
    // 359.9 becomes 359, then 359 - 360 = -1, while -0.5 becomes 0. Both ends of the range occur,
    // as 180 wraps to -180 and -180 to 180. 1e10 is too large for a 32-bit integer; its remainder
    // by 360 is 280, which gives -80.
    for (const Case c : {Case{0, 0}, Case{180, -180}, Case{-180, 180}, Case{359.9f, -1}, Case{540, -180},
                         Case{-190, 170}, Case{179.9f, 179}, Case{-179.9f, -179}, Case{-0.5f, 0}, Case{720.7f, 0},
                         Case{1e10f, -80}})
        EXPECT_EQ(poseFacing(c.facing), c.pose) << c.facing;
}

// A bullet that steps one unit along x per update and counts its draws.
class StepBullet : public Bullet {
public:
    StepBullet()
    {
        inUse = 1;
        status.halfSize = 0.5f;
        setDamage(10);
    }
    int update() override
    {
        // There is no bound or lifetime here, so x tells exactly how many steps moved the bullet.
        status.x += 1;
        return 0;
    }
    int draw() override
    {
        ++draws;
        return 0;
    }
    int draws = 0;
};

using OneViewStepTest = SetUpManagerTest<NpcBattleManager>;
using SplitStepTest = SetUpManagerTest<VersusBattleManager>;

TEST_F(OneViewStepTest, TheFirstStepWritesTheStartingPoses)
{
    manager.update();
    EXPECT_EQ(poses[0].z, 20.0f);
    EXPECT_EQ(poses[0].facing, 0.0f);
    EXPECT_EQ(poses[1].z, -20.0f);
    // Set-up gives player 2 a facing of 180, which the pose record holds as -180.
    EXPECT_EQ(poses[1].facing, -180.0f);
    EXPECT_EQ(std::fabs(poses[0].z - poses[1].z), 40.0f);
}

TEST_F(OneViewStepTest, FightersAndItemsStayInTheArena)
{
    one.actor.status.x = 130;
    one.actor.status.z = -100.5f;
    two.actor.status.x = -250;
    two.actor.status.y = 300;
    manager.items[3].status.z = -120;
    manager.items[5].status.x = 101;
    // The clamp limits x and z to 100 either way, and it covers items that were never activated.
    manager.clampToArena();
    EXPECT_EQ(one.actor.status.x, 100.0f);
    EXPECT_EQ(one.actor.status.z, -100.0f);
    EXPECT_EQ(two.actor.status.x, -100.0f);
    EXPECT_EQ(two.actor.status.y, 300.0f) << "height is free";
    EXPECT_EQ(manager.items[3].status.z, -100.0f) << "active or not";
    EXPECT_EQ(manager.items[5].status.x, 100.0f);

    one.actor.status.x = 130;
    // A full step clamps too, but only after the poses are written, so the record keeps 130 for
    // this step while the fighter is already back at 100.
    manager.update();
    EXPECT_EQ(one.actor.status.x, 100.0f);
    EXPECT_EQ(poses[0].x, 130.0f) << "the pose is written before the clamp";
}

// A landed item at the point, waiting to be taken.
void layItem(Body& item, float x, float z)
{
    item.status.flags.set(ITEM_ACTIVE);
    item.status.flags.set(ITEM_THROWN);
    item.status.flags.set(ITEM_COLLECTIBLE);
    item.setPosition(x, 1.0f, z);
}

TEST_F(OneViewStepTest, BothFightersTouchingOneItemBothGainALevelAndUseItUpOnce)
{
    // The item at z 0.2 lies 0.2 from one fighter and 0.3 from the other, well within their boxes
    // of half size 0.5. Both rise from level 1 to 2, so the first taker must not use the item up
    // before the second is tested.
    one.actor.status.z = 0;
    two.actor.status.z = 0.5f;
    layItem(manager.items[1], 0, 0.2f);
    layItem(manager.items[2], 50, 50);
    manager.update();
    EXPECT_EQ(one.actor.level, 2);
    EXPECT_EQ(two.actor.level, 2);
    EXPECT_FALSE(manager.items[1].status.flags.test(ITEM_ACTIVE));
    EXPECT_TRUE(manager.items[2].status.flags.test(ITEM_ACTIVE)) << "out of reach";

    // At the top level an item is still used up.
    layItem(manager.items[1], 0, 0);
    manager.update();
    // Three launchers make 2 the highest level, so the level must not rise past the end of the
    // group.
    EXPECT_EQ(one.actor.level, 2);
    EXPECT_FALSE(manager.items[1].status.flags.test(ITEM_ACTIVE));
}

TEST_F(OneViewStepTest, AnItemInFlightCannotBeTakenAndIsKeptInTheArena)
{
    // In flight the item moves 0.5 along x each step, from 99 to 99.5 and then 100, the arena's
    // edge. The fighter stands right at the drop point, so only the item's state keeps him at
    // level 1.
    manager.items[0].drop(99, 0, 90);
    one.actor.status.x = 99;
    one.actor.status.z = 0;
    manager.update();
    EXPECT_EQ(one.actor.level, 1);
    EXPECT_EQ(manager.items[0].status.x, 99.5f);
    manager.update();
    EXPECT_EQ(manager.items[0].status.x, 100.0f);
    EXPECT_TRUE(manager.items[0].status.flags.test(ITEM_ACTIVE));
}

// Bullet lists of both players, each with one bullet standing on the
// other fighter's start point.
class FrozenBulletsTest : public OneViewStepTest {
protected:
    void SetUp() override
    {
        // The manager has to be set up first, because that places the fighters these positions are
        // aimed at. shot[0] stands on player 2, shot[1] is 5 units to the side of player 1 and
        // misses, and `far` is near nobody. The lists hold the addresses of these members.
        OneViewStepTest::SetUp();
        shot[0].status.z = -20;
        shot[1].status.z = 20;
        shot[1].status.x = -5;
        far.status.z = 60;
        for (int p = 0; p < 2; ++p) ASSERT_EQ(bullets[p].add(&shot[p]), 0);
        ASSERT_EQ(bullets[0].add(&far), 0);
    }
    StepBullet shot[2];
    StepBullet far;
};

TEST_F(FrozenBulletsTest, InASpellsClosingPhaseBulletsStandStillButAreDrawnAndHit)
{
    // One fighter's flag freezes the bullets of both. Hits are still tested: shot[0] does its 10
    // damage, 1000 to 990, and leaves its slot empty. The step itself draws the bullets, so `far`
    // counts a draw without a call to frame().
    two.actor.status.flags.set(ACTION_SPELL_END);
    manager.update();
    EXPECT_EQ(far.status.x, 0.0f) << "no bullet of either player moves";
    EXPECT_EQ(shot[1].status.x, -5.0f);
    EXPECT_EQ(far.draws, 1);
    EXPECT_EQ(two.actor.status.life, 990) << "player 1's bullet still hits";
    EXPECT_EQ(bullets[0].slots[0], nullptr);
    EXPECT_EQ(bullets[1].slots[0], &shot[1]) << "off target";

    two.actor.status.flags.reset(ACTION_SPELL_END);
    two.actor.spellCounter = 0;
    manager.update();
    EXPECT_EQ(far.status.x, 1.0f);
    EXPECT_EQ(shot[1].status.x, -4.0f);
}

TEST_F(FrozenBulletsTest, ACutInClearsEveryShotBeforeAnyCanHit)
{
    // shot[0] already stands on player 2 and would cost 10 life if hits were tested before the
    // lists are emptied.
    one.actor.status.flags.set(ACTION_SPELL_CUTIN);
    manager.update();
    for (int p = 0; p < 2; ++p)
        for (std::uint32_t i = 0; i < bullets[p].capacity; ++i) EXPECT_EQ(bullets[p].slots[i], nullptr);
    EXPECT_EQ(two.actor.status.life, 1000);
    EXPECT_EQ(shot[0].inUse, 0);
    EXPECT_EQ(far.draws, 0);
}

TEST_F(OneViewStepTest, TheStageDarkensWhileASpellPausesOrRuns)
{
    manager.update();
    one.actor.status.flags.set(ACTION_SPELL_ACTIVE);
    one.actor.spellTimeLeft = 1000;
    manager.update();
    one.actor.status.flags.reset(ACTION_SPELL_ACTIVE);
    two.actor.status.flags.set(ACTION_SPELL_PAUSE);
    manager.update();
    // The stage is told on every step, even when the look has not changed, and either fighter's
    // spell is enough.
    EXPECT_EQ(stage.darks, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(stage.updates, 3);
}

TEST_F(OneViewStepTest, QueuesTheVisibleItemsSpinningTwoDegreesAStep)
{
    layItem(manager.items[4], 30, 30);
    manager.submitVisuals();
    EXPECT_EQ(drawList.count(), 1);
    EXPECT_EQ(drawList.at(0), manager.itemQuads[4].get());
    EXPECT_EQ(manager.itemQuads[4]->getTranslationMatrix().m[3][0], 30.0f);
    manager.submitVisuals();
    plat::gfx::Matrix turned;
    manager.itemQuads[4]->getRotationMatrix(&turned);
    // Each submission turns the quad 2 degrees, so two calls give 4 degrees and a cosine of about
    // 0.9976.
    EXPECT_NEAR(turned.m[0][0], std::cos(4.0 * 3.14159265 / 180.0), 1e-5);

    // A quad that could not be made is left out.
    drawList.clear();
    manager.itemQuads[4].reset();
    manager.submitVisuals();
    EXPECT_EQ(drawList.count(), 0);
}

TEST_F(OneViewStepTest, ADoubleKnockOutEndsTheBoutOnceAndStopsTheSteps)
{
    one.actor.status.life = 0;
    two.actor.status.life = -30;
    // The first frame still runs its step, then finds the knock-out. Later frames return 0 without
    // stepping, so the stage and the computer's counter both stay at 1.
    EXPECT_EQ(manager.frame(), 0);
    EXPECT_EQ(manager.over, 1);
    EXPECT_EQ(stage.updates, 1);
    EXPECT_EQ(manager.frame(), 0);
    EXPECT_EQ(manager.frame(), 0);
    EXPECT_EQ(manager.over, 1);
    EXPECT_EQ(stage.updates, 1) << "no step once the bout is over";
    EXPECT_EQ(two.actor.npcCounter, 1);
    // Both fighters are still down, yet the answer is 0: 1 is returned only by the call that ends
    // the bout.
    EXPECT_EQ(manager.checkKo(), 0);
}

TEST_F(SplitStepTest, TheKnockOutTestSaysWhenItEndsTheBout)
{
    EXPECT_EQ(manager.checkKo(), 0);
    EXPECT_EQ(manager.over, 0);
    two.actor.status.life = 0;
    EXPECT_EQ(manager.checkKo(), 1);
    EXPECT_EQ(manager.over, 1);
}

TEST_F(SplitStepTest, TheSplitScreenStepLeavesTheCameraAlone)
{
    const plat::gfx::Vector3 before = camera.getEye();
    manager.update();
    EXPECT_EQ(camera.getEye().z, before.z);
    NpcBattleManager oneView;
    ASSERT_EQ(initManager(oneView), 0);
    oneView.update();
    // Player 1 starts at z 20 facing 0, so the one-view step puts the eye 12 units behind him, at
    // 32.
    EXPECT_NEAR(camera.getEye().z, 32.0f, 1e-4);
}

}  // namespace
