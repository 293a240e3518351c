// Where the battle camera stands: behind a fighter, or in front of a
// spell card's caster during the cut-in; and when the two flashes start.
#include <gtest/gtest.h>

#include "battle/fighter/action_flag.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/manager/battle_fixture.h"
#include "platform/gfxx/matrix_math.h"

namespace {

// Places the fighters, calls updateCamera and compares the resulting camera and flash fields with
// worked numbers. Unless moved, player 1 stands at z 20 and player 2 at z -20. The same
// updateCamera call aims the camera and starts a flash, so flags and spellCounter have to be set
// before it. No flash frame is advanced here, which is why every flash check expects an alpha of
// 0.
struct Point {
    float x, y, z;
};

// The view matrix holds the eye's place and the line of sight but not the distance to the target,
// so any target on the same ray from the eye gives an equal matrix.
void expectView(const Camera& camera, Point eye, Point at)
{
    EXPECT_NEAR(camera.getEye().x, eye.x, 1e-4);
    EXPECT_NEAR(camera.getEye().y, eye.y, 1e-4);
    EXPECT_NEAR(camera.getEye().z, eye.z, 1e-4);
    plat::gfx::Matrix expected;
    const plat::gfx::Vector3 e{eye.x, eye.y, eye.z};
    const plat::gfx::Vector3 a{at.x, at.y, at.z};
    const plat::gfx::Vector3 up{0, 1, 0};
    plat::gfxx::matrixLookAtLH(&expected, &e, &a, &up);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(camera.view.m[r][c], expected.m[r][c], 1e-4) << r << "," << c;
}

// Angles are in degrees. Flags and spellCounter keep their values, so a test that moves a fighter
// in mid-spell must reset the counter itself.
void place(PlayerActor& fighter, float x, float y, float z, float facing, float heading)
{
    fighter.status.x = x;
    fighter.status.y = y;
    fighter.status.z = z;
    fighter.status.facing = facing;
    fighter.heading = heading;
}

using OneViewCameraTest = SetUpManagerTest<NpcBattleManager>;
using SplitCameraTest = SetUpManagerTest<VersusBattleManager>;

TEST_F(OneViewCameraTest, LooksAtPlayerOneFromTwelveUnitsBehind)
{
    manager.updateCamera();
    expectView(camera, {0, 4.6f, 32}, {0, 2, 20});

    // Facing 90 puts "behind" on the +x side: 5 + 12 = 17. The target follows the fighter's
    // height, 1 + 2 = 3, while the eye stays at 4.6.
    place(one.actor, 5, 1, 0, 90, 0);
    manager.updateCamera();
    expectView(camera, {17, 4.6f, 0}, {5, 3, 0});
}

TEST_F(OneViewCameraTest, CutInStandsInFrontOfTheCasterAndPullsBack)
{
    place(two.actor, 0, 0, 20, 0, 0);
    two.actor.status.flags.set(ACTION_SPELL_CUTIN);
    manager.updateCamera();
    expectView(camera, {0, 1.3f, 16.5f}, {0, 1.3f, 20});

    // The distance starts at 3.5 and grows by 0.05 per count, so 89 gives 3.5 + 4.45 = 7.95.
    two.actor.spellCounter = 89;
    manager.updateCamera();
    expectView(camera, {0, 1.3f, 20 - 7.95f}, {0, 1.3f, 20});

    // The model's heading decides "in front", not the facing.
    place(two.actor, 0, 2, 0, 0, 90);
    two.actor.spellCounter = 0;
    manager.updateCamera();
    expectView(camera, {-3.5f, 1.3f, 0}, {0, 3.3f, 0});
}

TEST_F(OneViewCameraTest, BothInACutInShowsPlayerOnes)
{
    one.actor.status.flags.set(ACTION_SPELL_CUTIN);
    two.actor.status.flags.set(ACTION_SPELL_CUTIN);
    // Player 2 is still at z -20, so a target at z 20 can only come from player 1.
    manager.updateCamera();
    expectView(camera, {0, 1.3f, 20 - 3.5f}, {0, 1.3f, 20});
}

TEST_F(SplitCameraTest, EachHalfLooksFromBehindItsOwnPlayer)
{
    // Both halves write to the one camera, so each view is checked before the next call replaces
    // it.
    manager.updateCamera(1);
    expectView(camera, {0, 4.6f, -32}, {0, 2, -20});
    manager.updateCamera(0);
    expectView(camera, {0, 4.6f, 32}, {0, 2, 20});

    // Another half number leaves the camera where it was.
    manager.updateCamera(2);
    manager.updateCamera(-1);
    expectView(camera, {0, 4.6f, 32}, {0, 2, 20});

    // A cut-in shows in both halves.
    two.actor.status.flags.set(ACTION_SPELL_CUTIN);
    place(two.actor, 0, 0, 20, 0, 0);
    manager.updateCamera(0);
    expectView(camera, {0, 1.3f, 16.5f}, {0, 1.3f, 20});
    manager.updateCamera(1);
    expectView(camera, {0, 1.3f, 16.5f}, {0, 1.3f, 20});
}

struct FlashState {
    int timer, half, step;
};

void expectFlash(const NpcBattleManager& manager, FlashState want)
{
    EXPECT_EQ(manager.flashTimer, want.timer);
    EXPECT_EQ(manager.flashHalf, want.half);
    EXPECT_EQ(manager.flashStep, want.step);
    EXPECT_EQ(manager.flashAlpha, 0);
}

constexpr FlashState NO_FLASH{0, 0, 0};
// Timer 90 is 60 fading frames plus 30 held ones. Half of 60 is 30, and 255 / 30 in whole numbers
// is 8.
constexpr FlashState CUTIN_FLASH{90, 30, 8};
constexpr FlashState SPELL_END_FLASH{50, 20, 12};

TEST_F(OneViewCameraTest, TheCutInFlashStartsAtTheCastersFiftyNinthFrame)
{
    two.actor.status.flags.set(ACTION_SPELL_CUTIN);
    two.actor.spellCounter = 58;
    manager.updateCamera();
    expectFlash(manager, NO_FLASH);
    two.actor.spellCounter = 59;
    manager.updateCamera();
    expectFlash(manager, CUTIN_FLASH);
}

TEST_F(OneViewCameraTest, TheSpellEndFlashStartsInTheFirstFrameOfTheClosingPhase)
{
    one.actor.status.flags.set(ACTION_SPELL_END);
    one.actor.spellCounter = 2;
    manager.updateCamera();
    expectFlash(manager, NO_FLASH);
    one.actor.spellCounter = 1;
    manager.updateCamera();
    expectFlash(manager, SPELL_END_FLASH);
}

TEST_F(SplitCameraTest, PlayerTwosSpellEndFlashesBothHalvesUnlessPlayerOneIsClosingToo)
{
    two.actor.status.flags.set(ACTION_SPELL_END);
    two.actor.spellCounter = 1;
    manager.updateCamera(0);
    expectFlash(manager, SPELL_END_FLASH);

    // Player 1 closing its own spell decides the upper half.
    manager.flashTimer = 0;
    manager.flashHalf = 0;
    manager.flashStep = 0;
    one.actor.status.flags.set(ACTION_SPELL_END);
    one.actor.spellCounter = 5;
    manager.updateCamera(0);
    expectFlash(manager, NO_FLASH);
    manager.updateCamera(1);
    expectFlash(manager, SPELL_END_FLASH);
}

}  // namespace
