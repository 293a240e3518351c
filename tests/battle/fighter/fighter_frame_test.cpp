// The fighter's frame as a whole: the bookkeeping after its four steps, the
// power level, and two fighters running a bout against each other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "battle/items/body.h"
#include "battle/items/item_flag.h"
#include "clip_model.h"
#include "fighter_fixture.h"

namespace {

class FighterFrameTest : public FighterTest {
protected:
    FighterFrameTest()
    {
        for (FighterRig* rig : {&one, &two}) rig->actor.items = bodies;
    }
    int activeBodies() const
    {
        int n = 0;
        for (const Body& body : bodies) n += body.status.flags.test(ITEM_ACTIVE) ? 1 : 0;
        return n;
    }

    Body bodies[ITEM_BODY_COUNT];
};

}  // namespace

TEST_F(FighterFrameTest, RaisingTheLevelTakesOneStepPerCallUpToTheLastShotLauncher)
{
    const struct {
        std::uint32_t shotCount;
        std::int32_t start;
        std::vector<int> levels;
    } cases[] = {
        {3, 0, {1, 2, 2, 2}},
        {2, 0, {1, 1}},
        {1, 0, {0, 0}},
        // An empty group keeps level 0 rather than wrapping its bound.
        {0, 0, {0, 0}},
        {3, 5, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shotCount);
        one.actor.shotLaunchers.count = c.shotCount;
        one.actor.level = c.start;
        std::vector<int> levels;
        for (std::size_t i = 0; i < c.levels.size(); ++i) levels.push_back(one.actor.raiseLevel());
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(one.actor.level, c.levels.back());
    }
}

TEST_F(FighterFrameTest, StaggerFallsByOneEachFrameAndStopsAtZero)
{
    one.actor.status.stagger = 3;
    std::vector<std::uint32_t> seen;
    for (int i = 0; i < 5; ++i) {
        frame();
        seen.push_back(one.actor.status.stagger);
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{2, 1, 0, 0, 0}));
}

// Frozen until the update that takes invincibility below 60 (the 61st
// after the hit), invincible until the 120th.
TEST_F(FighterFrameTest, AKnockedDownFighterActsAgainAfterSixtyOneUpdatesAndIsHitAgainAfterOneHundredTwenty)
{
    one.actor.status.stagger = 1500;
    one.actor.reactToHit();
    std::vector<int> frozenUntil;
    int frozen = 0;
    int invincible = 0;
    for (int f = 1; f <= 125; ++f) {
        frames(1, {INPUT_UP});
        frozen += has(one.actor, ACTION_FROZEN) ? 1 : 0;
        invincible += has(one.actor, ACTION_INVINCIBLE) ? 1 : 0;
    }
    EXPECT_EQ(frozen, 60);
    EXPECT_EQ(invincible, 119);
    EXPECT_EQ(one.actor.status.invincibleFrames, 0u);
    // The 61st update lifts the freeze at its end; the fighter walks from
    // the 62nd.
    EXPECT_NEAR(one.actor.status.z, -10 - 64 * FIXTURE_SPEED, 1e-3f);
}

TEST_F(FighterFrameTest, AKnockDownDropsAnItemInTheFightersNextUpdateAndCostsALevel)
{
    place(one.actor, 0, 0);
    place(two.actor, 1.5f, 0);
    two.actor.level = 2;
    two.actor.heading = 30;
    const std::vector<int> presses = {1, 10, 20};
    for (int f = 1; f <= 39; ++f) {
        for (int p : presses)
            if (p == f) hold(one.actor, {INPUT_MELEE});
        frame();
        // The third strike lands in frame 39; the opponent updates after it.
        EXPECT_EQ(activeBodies(), f < 39 ? 0 : 1) << f;
    }
    EXPECT_EQ(two.actor.level, 1);
    EXPECT_FALSE(has(two.actor, ACTION_DROP_ITEM));
    EXPECT_TRUE(bodies[0].status.flags.test(ITEM_THROWN));
    EXPECT_FLOAT_EQ(bodies[0].status.y, 1.5f);
    EXPECT_FLOAT_EQ(bodies[0].status.facing, 90 - 180);

    // At level 0 the drop waits for the next level gained.
    one.actor.level = 0;
    one.actor.status.stagger = 1500;
    one.actor.reactToHit();
    frame();
    EXPECT_TRUE(has(one.actor, ACTION_DROP_ITEM));
    EXPECT_EQ(activeBodies(), 1);
    one.actor.raiseLevel();
    frame();
    EXPECT_EQ(one.actor.level, 0);
    EXPECT_EQ(activeBodies(), 2);
}

TEST_F(FighterFrameTest, TheModelsMotionFollowsTheChoiceAtTheEndOfTheFrame)
{
    ClipModel body(device());
    one.actor.status.graphic = &body.instance;
    one.actor.status.graphicKind = GRAPHIC_MODEL;
    frames(1, {INPUT_UP});
    EXPECT_EQ(one.actor.playingMotion, MOTION_WALK_START);
    EXPECT_EQ(body.table.current, MOTION_WALK_START);
    EXPECT_EQ(body.clips.current, MOTION_WALK_START);
    EXPECT_DOUBLE_EQ(body.model.getTime(), ClipModel::start(MOTION_WALK_START));

    // The same motion in the next frame: its clip plays on.
    body.model.advanceTime(3 * ClipModel::UNIT);
    frames(1, {INPUT_UP});
    EXPECT_NEAR(body.model.getTime(), ClipModel::start(MOTION_WALK_START) + 3 * ClipModel::UNIT, 1e-9);

    // A motion whose clip the model lacks changes nothing but the motion
    // played.
    body.table.clips[MOTION_WALK] = 99;
    frames(9, {INPUT_UP});
    EXPECT_EQ(one.actor.playingMotion, MOTION_WALK);
    EXPECT_EQ(body.table.current, MOTION_WALK_START);
    EXPECT_EQ(body.clips.current, MOTION_WALK_START);

    frames(1, {INPUT_SHOT});
    EXPECT_EQ(one.actor.playingMotion, MOTION_IDLE);
    EXPECT_EQ(body.table.current, MOTION_IDLE);
    EXPECT_DOUBLE_EQ(body.model.getTime(), ClipModel::start(MOTION_IDLE));
    one.actor.status.graphic = nullptr;
}

TEST_F(FighterFrameTest, AHitRestartsTheClipTheModelPlays)
{
    ClipModel body(device());
    one.actor.status.graphic = &body.instance;
    one.actor.status.graphicKind = GRAPHIC_MODEL;
    frames(1, {INPUT_UP});
    body.model.advanceTime(5 * ClipModel::UNIT);
    one.actor.status.stagger = 100;
    one.actor.reactToHit();
    EXPECT_EQ(body.clips.current, MOTION_WALK_START);
    EXPECT_DOUBLE_EQ(body.model.getTime(), ClipModel::start(MOTION_WALK_START));

    // Still invincible: no reaction, the clip plays on.
    body.model.advanceTime(5 * ClipModel::UNIT);
    one.actor.status.invincibleFrames = 1;
    one.actor.reactToHit();
    EXPECT_NEAR(body.model.getTime(), ClipModel::start(MOTION_WALK_START) + 5 * ClipModel::UNIT, 1e-9);
    one.actor.status.graphic = nullptr;
}

namespace {

// A small fixed generator for the scripted input: the game's own sequence
// of random numbers is left alone.
class InputScript {
public:
    explicit InputScript(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // Each bit held with its own odds; melee and spell select are presses.
    void hold(PlayerActor& actor)
    {
        static constexpr std::uint32_t ODDS[INPUT_BIT_COUNT] = {40, 15, 25, 15, 35, 10, 6, 8, 25, 25, 1, 2};
        for (std::uint32_t bit = 0; bit < INPUT_BIT_COUNT; ++bit)
            if (next() % 100 < ODDS[bit]) actor.input->set(bit);
    }

private:
    std::uint32_t state_;
};

void expectInRange(const PlayerActor& a, const FighterRig& rig, int frame)
{
    SCOPED_TRACE(frame);
    const StatusBlock& s = a.status;
    EXPECT_LE(s.life, 10000);
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.z) && std::isfinite(s.facing) && std::isfinite(a.heading));
    EXPECT_GE(a.level, 0);
    EXPECT_LT(a.level, static_cast<std::int32_t>(rig.shots.count));
    EXPECT_LT(a.wantedMotion, MOTION_COUNT);
    EXPECT_EQ(a.playingMotion, a.wantedMotion);
    EXPECT_LE(a.dashWindow, 30u);
    EXPECT_GE(a.spellIndex, -1);
    EXPECT_LE(a.spellIndex, 2);
    EXPECT_LE(a.spellCounter, 91u);
    EXPECT_GE(a.spellTimeLeft, 0);
    EXPECT_LE(s.counter, 60u);
    EXPECT_LE(s.invincibleFrames, 120u);
    EXPECT_LE(s.hitStunFrames, 40u);
    EXPECT_LE(s.stagger, 1500u);
    EXPECT_GE(rig.hud.selectedSpell, 0);
    EXPECT_LE(rig.hud.selectedSpell, 2);
    // At most one melee phase, and only inside a chain.
    int phases = 0;
    for (std::uint32_t flag = ACTION_MELEE_LUNGE; flag <= ACTION_MELEE_RECOVER; ++flag)
        phases += s.flags.test(flag) ? 1 : 0;
    EXPECT_LE(phases, 1);
    EXPECT_TRUE(phases == 0 || s.flags.test(ACTION_MELEE_CHAIN));
}

}  // namespace

// Both fighters under scripted inputs for 1,500 frames, with their
// barrages, the effects, items and life bars run the way the battle runs
// them; the sanitizers watch every access.
TEST_F(FighterFrameTest, TwoFightersRunABoutUnderScriptedInputsAndStayInRange)
{
    place(one.actor, 0, -2);
    place(two.actor, 0, 2);
    two.actor.status.facing = 180;
    for (FighterRig* rig : {&one, &two}) {
        rig->actor.raiseLevel();
        rig->hud.spellDuration[0] = 120;
        rig->hud.spellDuration[1] = 40;
        rig->hud.spellDuration[2] = 200;
    }
    InputScript script(12345);
    int strikes = 0;
    int casts = 0;
    int drops = 0;
    for (int f = 1; f <= 1500; ++f) {
        const int lives = one.actor.status.life + two.actor.status.life;
        const int active = activeBodies();
        script.hold(one.actor);
        script.hold(two.actor);
        frame();
        effects.updateAll();
        for (Body& body : bodies) {
            if (!body.status.flags.test(ITEM_ACTIVE)) continue;
            body.moveItem();
            bool taken = false;
            for (FighterRig* rig : {&one, &two}) {
                const StatusBlock& s = rig->actor.status;
                if (body.overlaps(s.x, s.y, s.z, s.halfSize, s.height)) {
                    rig->actor.raiseLevel();
                    taken = true;
                }
            }
            if (taken) body.deactivate();
        }
        for (FighterRig* rig : {&one, &two}) rig->hud.drainLifeBar();
        strikes += one.actor.status.life + two.actor.status.life < lives ? 1 : 0;
        drops += activeBodies() > active ? 1 : 0;
        expectInRange(one.actor, one, f);
        expectInRange(two.actor, two, f);
        if (HasFailure()) break;
    }
    for (const FighterRig* rig : {&one, &two})
        for (int card = 0; card < 3; ++card) casts += rig->hud.spellAvailable[card] == 0 ? 1 : 0;
    // The script reaches the interesting parts of the frame.
    EXPECT_GT(strikes, 3);
    EXPECT_GT(casts, 0);
    EXPECT_GT(drops, 0);
    EXPECT_GT(one.shots.fired(0) + one.shots.fired(1) + one.shots.fired(2), 10);
    EXPECT_GT(one.specials.fired(0) + one.specials.fired(1) + two.specials.fired(0) + two.specials.fired(1), 0);
}
