// How a fighter turns, walks, dashes and slides, and when its launchers
// count down and fire.
#include <gtest/gtest.h>

#include <initializer_list>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "fighter_fixture.h"

namespace {

// Puts input bits on fighter one, runs its update and checks where it ends up. The update turns
// the bits into flags, then turns, walks or slides the fighter, counts its launchers down and
// fires them. status.facing is the aim and actor.heading the way the model looks; the two part
// when the fighter walks sideways or back. The two references reach straight into the fixture's
// fighter, so a test can set a stun or a push before the frames run.
class MovementTest : public FighterTest {
protected:
    PlayerActor& actor = one.actor;
    StatusBlock& s = one.actor.status;
};

struct StepCase {
    const char* name;
    std::initializer_list<std::uint32_t> bits;
    bool dashing;  // before the frame
    bool dashAfter;
    float dx, dz;  // one frame's move from facing 0
    float facing, heading;
};

constexpr float DIAGONAL = 0.14142136f;  // 0.2 along 45 degrees

}  // namespace

// Facing 0 looks along -z; right of it is -x.
TEST_F(MovementTest, OneFrameOfEachDirectionTurnAndSpeed)
{
    // The turn comes before the walk: at -3 degrees a step of 0.2 gives 0.2 * sin 3 = 0.010467 in
    // x and -0.2 * cos 3 = -0.199726 in z. Facing the opponent takes the place of the walk in its
    // frame. A shot brings a dash down to walking speed but keeps its flag, while slow ends the
    // dash.
    const StepCase cases[] = {
        {"standing", {}, false, false, 0, 0, 0, 0},
        {"forward", {INPUT_UP}, false, false, 0, -0.2f, 0, 0},
        {"back", {INPUT_DOWN}, false, false, 0, 0.2f, 0, 180},
        {"right", {INPUT_RIGHT}, false, false, -0.2f, 0, 0, 90},
        {"left", {INPUT_LEFT}, false, false, 0.2f, 0, 0, -90},
        {"forward right", {INPUT_UP, INPUT_RIGHT}, false, false, -DIAGONAL, -DIAGONAL, 0, 45},
        {"forward left", {INPUT_UP, INPUT_LEFT}, false, false, DIAGONAL, -DIAGONAL, 0, -45},
        {"back right", {INPUT_DOWN, INPUT_RIGHT}, false, false, -DIAGONAL, DIAGONAL, 0, 135},
        {"back left", {INPUT_DOWN, INPUT_LEFT}, false, false, DIAGONAL, DIAGONAL, 0, -135},
        {"up, down and right", {INPUT_UP, INPUT_DOWN, INPUT_RIGHT}, false, false, -0.2f, 0, 0, 90},
        {"all four", {INPUT_UP, INPUT_DOWN, INPUT_LEFT, INPUT_RIGHT}, false, false, 0, 0, 0, 0},
        {"slow", {INPUT_UP, INPUT_SLOW}, false, false, 0, -0.1f, 0, 0},
        {"dash", {INPUT_UP}, true, true, 0, -0.4f, 0, 0},
        {"dash while shooting walks", {INPUT_UP, INPUT_SHOT}, true, true, 0, -0.2f, 0, 0},
        {"dash while slow", {INPUT_UP, INPUT_SLOW}, true, false, 0, -0.1f, 0, 0},
        {"shooting looks along the aim", {INPUT_RIGHT, INPUT_SHOT}, false, false, -0.2f, 0, 0, 0},
        {"turn right", {INPUT_TURN_RIGHT}, false, false, 0, 0, 3, 3},
        {"turn left", {INPUT_TURN_LEFT}, false, false, 0, 0, -3, -3},
        {"turn, then walk the new aim", {INPUT_TURN_LEFT, INPUT_UP}, false, false, 0.010467f, -0.199726f, -3, -3},
        // The opponent stands straight ahead along +z, behind the aim.
        {"both turns face the opponent", {INPUT_TURN_LEFT, INPUT_TURN_RIGHT, INPUT_UP}, false, false, 0, 0, -180, -180},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        s.x = 0;
        s.z = -10;
        s.facing = 0;
        actor.heading = 0;
        actor.dashWindow = 0;
        // The cases share one fighter, so a dash kept by one case has to be wiped before the next.
        s.flags.allocate(ACTION_FLAG_COUNT);
        if (c.dashing) s.flags.set(ACTION_DASH);
        hold(actor, c.bits);
        EXPECT_EQ(actor.update(), 0);
        EXPECT_NEAR(s.x, c.dx, 1e-5f);
        EXPECT_NEAR(s.z, -10 + c.dz, 1e-5f);
        EXPECT_NEAR(s.facing, c.facing, 1e-4f);
        EXPECT_NEAR(actor.heading, c.heading, 1e-4f);
        // The update uses up the flags numbered up to ACTION_SPECIAL, so they act for one frame
        // unless the input raises them again.
        for (std::uint32_t flag = 0; flag <= ACTION_SPECIAL; ++flag) EXPECT_FALSE(has(actor, flag)) << flag;
        EXPECT_FALSE(has(actor, ACTION_SLOW));
        EXPECT_FALSE(has(actor, ACTION_FACE_OPPONENT));
        EXPECT_EQ(has(actor, ACTION_DASH), c.dashAfter);
    }
}

TEST_F(MovementTest, WalkingAndTurningKeepTheirRateFrameAfterFrame)
{
    frames(50, {INPUT_UP});
    EXPECT_NEAR(s.z, -10 - 50 * FIXTURE_SPEED, 1e-3f);
    frames(30, {INPUT_TURN_RIGHT});
    EXPECT_NEAR(s.facing, 30 * FIXTURE_TURN_SPEED, 1e-3f);
    EXPECT_NEAR(actor.heading, 30 * FIXTURE_TURN_SPEED, 1e-3f);
    // After walking right the model keeps its offset from the aim while
    // the fighter turns on the spot.
    frames(1, {INPUT_RIGHT});
    frames(10, {INPUT_TURN_LEFT});
    EXPECT_NEAR(s.facing, 60, 1e-3f);
    // Walking right turned the model to 90 + 90 = 180. Ten left turns of 3 degrees take 30 from
    // both, 90 to 60 and 180 to 150.
    EXPECT_NEAR(actor.heading, 150, 1e-3f);
}

TEST_F(MovementTest, AStunSlidesTheFighterEveryFrameAndOnceMoreWhenItEnds)
{
    s.x = 0;
    // Push angles run from +z towards +x, unlike the facing, so 90 slides along +x.
    s.knockbackAngle = 90;
    s.knockbackSpeed = 0.15f;
    s.hitStunFrames = 40;
    s.facing = 45;
    // Held during the stun and released before its end: acts right after.
    frames(20, {INPUT_UP, INPUT_TURN_RIGHT});
    frames(5, {INPUT_SHOT});
    frames(14);
    // 20 + 5 + 14 frames make 39 slides. The held turn, walk and shot are kept as flags meanwhile.
    EXPECT_NEAR(s.x, 39 * 0.15f, 1e-4f);
    EXPECT_EQ(one.shots.fired(0), 0);
    frames(1);
    EXPECT_EQ(s.hitStunFrames, 0u);
    EXPECT_EQ(s.knockbackSpeed, 0.0f);
    // Frame 40 makes its slide and the closing step, 41 in all. The kept turn has not acted yet.
    EXPECT_NEAR(s.x, 41 * 0.15f, 1e-4f);
    EXPECT_FLOAT_EQ(s.facing, 45);
    const float z = s.z;
    // The turn and the walk it kept from the stun act as well.
    frames(1);
    EXPECT_EQ(one.shots.fired(0), 1);
    EXPECT_FLOAT_EQ(s.facing, 48);
    EXPECT_LT(s.z, z);
    // 0.7431448 is the sine of 48 degrees: the fighter first turned from 45 and then walked along
    // the new aim.
    EXPECT_NEAR(s.x, 41 * 0.15f - FIXTURE_SPEED * 0.7431448f, 1e-4f);
}

TEST_F(MovementTest, APushWithoutStunMovesTheFighterOnceAtItsNextUpdate)
{
    s.knockbackAngle = 0;
    s.knockbackSpeed = 0.5f;
    frames(3);
    // One step of 0.5 along +z from -10; the other two frames add nothing because the speed is 0
    // by then.
    EXPECT_FLOAT_EQ(s.z, -9.5f);
    EXPECT_EQ(s.knockbackSpeed, 0.0f);
}

TEST_F(MovementTest, AHeldShotFiresItsLevelsLauncherOncePerCooldown)
{
    actor.level = 1;
    // 5 and 7 are shorter than the 25 frames run, so both must reach 0 and stay there; an unsigned
    // count taken further would wrap.
    one.specials.launchers[2].cooldown = 5;
    one.spells.launchers[0].cooldown = 7;
    frames(25, {INPUT_SHOT});
    EXPECT_EQ(one.shots.fired(0), 0);
    EXPECT_EQ(one.shots.fired(1), 3);  // frames 1, 11 and 21
    // The shot of frame 21 set the cooldown to 10, and frames 22 to 25 took 4 off, which leaves 6.
    EXPECT_EQ(one.shots.launchers[1].cooldown, static_cast<std::uint32_t>(FIXTURE_SHOT_COOLDOWN - 4));
    // Every launcher of every group counts down, used or not.
    EXPECT_EQ(one.specials.launchers[2].cooldown, 0u);
    EXPECT_EQ(one.spells.launchers[0].cooldown, 0u);
}

TEST_F(MovementTest, ALevelPastTheLauncherTablesFiresNothingAndReadsNothing)
{
    // The tables have room for launchers 0 to 2, so 3 is the first index past them.
    actor.level = 3;
    frames(5, {INPUT_SHOT, INPUT_SPECIAL, INPUT_UP});
    for (std::uint32_t i = 0; i < FixtureLaunchers::MAX; ++i) {
        EXPECT_EQ(one.shots.fired(i), 0);
        EXPECT_EQ(one.specials.fired(i), 0);
    }
    EXPECT_FALSE(has(actor, ACTION_SPECIAL_MOTION));
    // The walk goes on without a launcher to fire: five steps of 0.2 from -10.
    EXPECT_NEAR(s.z, -11, 1e-4f);
}
