// The motion a fighter shows from its flags, and how stagger turns a hit
// into a reaction.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle_sounds.h"

namespace {

// Works on a lone fighter without input or whole frames: flags are raised by hand and
// updateMotionState() is called directly, so a flag stays set until the test, a reaction or an
// update clears it. hit() sets the stagger and lets the fighter react, which may raise a reaction
// flag; the updates after it turn that flag into a motion and end it when its time is up. run()
// and framesOf() read the result from wantedMotion, while status.counter tells how far the current
// motion has run.
class MotionStateTest : public BattleSoundsTest {
protected:
    void raise(std::initializer_list<std::uint32_t> flags)
    {
        for (std::uint32_t flag : flags) actor.status.flags.set(flag);
    }
    bool has(std::uint32_t flag) const { return actor.status.flags.test(flag); }
    // The motions shown over n updates.
    std::vector<int> run(int n)
    {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(actor.updateMotionState(), 0);
            shown.push_back(actor.wantedMotion);
        }
        return shown;
    }
    // Updates until the motion leaves `motion`; how many showed it.
    int framesOf(int motion)
    {
        int frames = 0;
        // The limit keeps a motion that does not end from hanging the test.
        while (frames < 1000) {
            actor.updateMotionState();
            // The update that changed the motion has already run, so on return wantedMotion holds
            // the motion that follows.
            if (actor.wantedMotion != motion) break;
            ++frames;
        }
        return frames;
    }
    void hit(std::uint32_t stagger)
    {
        actor.status.stagger = stagger;
        actor.reactToHit();
    }

    PlayerActor actor;
};

struct StaggerCase {
    std::uint32_t stagger;
    int reaction;  // the flag raised, -1 for none
    int sound;     // -1 for none
};

}  // namespace

TEST_F(MotionStateTest, StaggerChoosesTheReactionItsFlagAndItsSound)
{
    // Both ends of each range: 1 to 499 is light, 500 to 999 heavy and 1000 to 1999 a knock-down,
    // while 0 and 2000 give no reaction.
    const StaggerCase cases[] = {
        {0, -1, -1},
        {1, ACTION_HIT_LIGHT, SE_REACT_LIGHT},
        {499, ACTION_HIT_LIGHT, SE_REACT_LIGHT},
        {500, ACTION_HIT_HEAVY, SE_REACT_HEAVY},
        {999, ACTION_HIT_HEAVY, SE_REACT_HEAVY},
        {1000, ACTION_KNOCKDOWN, SE_REACT_DOWN},
        {1999, ACTION_KNOCKDOWN, SE_REACT_DOWN},
        {2000, -1, -1},
    };
    for (const StaggerCase& c : cases) {
        SCOPED_TRACE(c.stagger);
        actor.reset();
        // A mark: a reaction restarts the counter at 0, and without one the 7 stays.
        actor.status.counter = 7;
        played();
        hit(c.stagger);
        for (std::uint32_t flag : {ACTION_HIT_LIGHT, ACTION_HIT_HEAVY, ACTION_KNOCKDOWN})
            EXPECT_EQ(has(flag), static_cast<int>(flag) == c.reaction) << flag;
        EXPECT_EQ(played(), c.sound < 0 ? std::vector<int>{} : std::vector<int>{c.sound});
        EXPECT_EQ(actor.status.counter, c.reaction < 0 ? 7u : 0u);
        // Only a knock-down uses up the stagger and gives 120 frames of invincibility; the lighter
        // reactions leave the stagger as it was.
        const bool down = c.reaction == ACTION_KNOCKDOWN;
        EXPECT_EQ(actor.status.stagger, down ? 0u : c.stagger);
        EXPECT_EQ(actor.status.invincibleFrames, down ? 120u : 0u);
        for (std::uint32_t flag : {ACTION_INVINCIBLE, ACTION_FROZEN, ACTION_DROP_ITEM}) EXPECT_EQ(has(flag), down);
    }
}

TEST_F(MotionStateTest, AFighterStillInvincibleDoesNotReactWhateverTheStagger)
{
    for (std::uint32_t stagger : {1u, 500u, 1000u}) {
        actor.reset();
        // One frame left is enough to block the reaction, and the stagger is not used up.
        actor.status.invincibleFrames = 1;
        hit(stagger);
        EXPECT_FALSE(has(ACTION_HIT_LIGHT) || has(ACTION_HIT_HEAVY) || has(ACTION_KNOCKDOWN)) << stagger;
        EXPECT_EQ(actor.status.stagger, stagger);
    }
    EXPECT_TRUE(played().empty());
}

TEST_F(MotionStateTest, EachReactionShowsItsMotionForItsFramesThenIdle)
{
    const struct {
        std::uint32_t stagger;
        std::uint32_t flag;
        int motion;
        int frames;
    } cases[] = {
        {100, ACTION_HIT_LIGHT, MOTION_HIT_LIGHT, 10},
        {700, ACTION_HIT_HEAVY, MOTION_HIT_HEAVY, 30},
        {1500, ACTION_KNOCKDOWN, MOTION_KNOCKDOWN, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motion);
        actor.reset();
        hit(c.stagger);
        // Counts 10, 30 or 60 updates and runs one more, which ends the reaction. The idle motion
        // and the cleared flag checked next come from that extra update.
        EXPECT_EQ(framesOf(c.motion), c.frames);
        EXPECT_EQ(actor.wantedMotion, MOTION_IDLE);
        EXPECT_FALSE(has(c.flag));
    }
}

// A reaction cuts a lunge and the first two strikes short and lifts a
// freeze; the third strike, the recovery, the chain, a dash and a special
// motion go on under it.
TEST_F(MotionStateTest, FlagsAReactionClearsAndFlagsThatSurviveIt)
{
    const std::uint32_t cut[] = {ACTION_MELEE_PRESSED, ACTION_MELEE_LUNGE, ACTION_MELEE_HIT1, ACTION_MELEE_HIT2};
    const std::uint32_t kept[] = {ACTION_MELEE_HIT3, ACTION_MELEE_RECOVER, ACTION_MELEE_CHAIN, ACTION_DASH,
                                  ACTION_SPECIAL_MOTION};
    const struct {
        std::uint32_t stagger;
        bool frozenAfter;  // a knock-down freezes the fighter itself
    } cases[] = {{100, false}, {700, false}, {1500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stagger);
        actor.reset();
        for (std::uint32_t flag : cut) actor.status.flags.set(flag);
        for (std::uint32_t flag : kept) actor.status.flags.set(flag);
        // Raised before the hit, so a light or heavy reaction has a freeze to lift, while a
        // knock-down leaves the fighter frozen by its own.
        raise({ACTION_FROZEN});
        hit(c.stagger);
        run(1);
        for (std::uint32_t flag : cut) EXPECT_FALSE(has(flag)) << flag;
        for (std::uint32_t flag : kept) EXPECT_TRUE(has(flag)) << flag;
        EXPECT_EQ(has(ACTION_FROZEN), c.frozenAfter);
    }
}

TEST_F(MotionStateTest, AHeavyHitDuringALightReactionTakesOverAndEndsTheLightOne)
{
    hit(100);
    run(4);
    // The light reaction gives way after 4 of its 10 frames and the heavy one gets its full time:
    // 1 update here and 29 below make 30.
    hit(600);
    EXPECT_EQ(run(1), std::vector<int>{MOTION_HIT_HEAVY});
    EXPECT_FALSE(has(ACTION_HIT_LIGHT));
    EXPECT_EQ(framesOf(MOTION_HIT_HEAVY), 29);
}

TEST_F(MotionStateTest, AReactionTakesOverTheCounterAndTheWalkStartsAgainAfterIt)
{
    raise({ACTION_MOVE_FORWARD});
    run(5);
    EXPECT_EQ(actor.wantedMotion, MOTION_WALK_START);
    // The first update of a walk leaves the counter at 0, so the fifth leaves it at 4.
    EXPECT_EQ(actor.status.counter, 4u);
    hit(100);
    EXPECT_EQ(actor.status.counter, 0u);
    EXPECT_EQ(framesOf(MOTION_HIT_LIGHT), 10);
    // The update that ended the reaction shows idle; walking starts anew.
    EXPECT_EQ(run(1), std::vector<int>{MOTION_WALK_START});
    EXPECT_EQ(actor.status.counter, 0u);
    // One start frame was shown just above, so 9 more make the full 10.
    EXPECT_EQ(framesOf(MOTION_WALK_START), 9);
    EXPECT_EQ(actor.wantedMotion, MOTION_WALK);
}

TEST_F(MotionStateTest, WalkingStartsAndStopsOverTenFramesEach)
{
    raise({ACTION_MOVE_BACK_LEFT});
    std::vector<int> expected(10, MOTION_WALK_START);
    expected.insert(expected.end(), 3, MOTION_WALK);
    EXPECT_EQ(run(13), expected);

    actor.status.flags.reset(ACTION_MOVE_BACK_LEFT);
    expected.assign(10, MOTION_WALK_STOP);
    expected.push_back(MOTION_IDLE);
    EXPECT_EQ(run(11), expected);

    // A direction during the stop starts a new walk at once.
    raise({ACTION_MOVE_RIGHT});
    run(1);
    actor.status.flags.reset(ACTION_MOVE_RIGHT);
    // Three updates are well short of the ten a stop takes, so the new direction arrives in the
    // middle of it.
    run(3);
    raise({ACTION_MOVE_RIGHT});
    EXPECT_EQ(run(1), std::vector<int>{MOTION_WALK_START});
    EXPECT_EQ(actor.status.counter, 0u);
}

TEST_F(MotionStateTest, ShootingWhileWalkingShowsIdleAndReleasingTheShotStartsTheWalkAgain)
{
    raise({ACTION_MOVE_FORWARD});
    // Fifteen updates pass the ten start frames, so the shot comes during the full walk. It shows
    // idle at once, with no stop motion between.
    run(15);
    raise({ACTION_SHOT});
    EXPECT_EQ(run(2), (std::vector<int>{MOTION_IDLE, MOTION_IDLE}));
    actor.status.flags.reset(ACTION_SHOT);
    EXPECT_EQ(run(1), std::vector<int>{MOTION_WALK_START});
}

TEST_F(MotionStateTest, ActionsShowTheirMotionFirstMatchFirst)
{
    // Where two of the flags have a motion, the first match decides. A lunge borrows the walk, the
    // recovery shows idle, and slow holds back the walk motion although a direction is set.
    const struct {
        std::initializer_list<std::uint32_t> flags;
        int motion;
    } cases[] = {
        {{ACTION_MELEE_LUNGE, ACTION_MELEE_HIT1}, MOTION_WALK},
        {{ACTION_MELEE_HIT2, ACTION_MELEE_HIT3}, MOTION_MELEE2},
        {{ACTION_MELEE_HIT3, ACTION_SPECIAL_MOTION}, MOTION_MELEE3},
        {{ACTION_MELEE_RECOVER, ACTION_SPECIAL_MOTION}, MOTION_IDLE},
        {{ACTION_SPECIAL_MOTION, ACTION_SHOT}, MOTION_SPECIAL},
        {{ACTION_SLOW, ACTION_MOVE_LEFT}, MOTION_IDLE},
    };
    for (const auto& c : cases) {
        actor.reset();
        // Starts from a motion other than idle, so the cases that expect idle need the update to
        // write it.
        actor.wantedMotion = MOTION_WALK;
        raise(c.flags);
        EXPECT_EQ(run(1), std::vector<int>{c.motion}) << *c.flags.begin();
    }
}

TEST_F(MotionStateTest, AnAcceptedSpellCardWinsOverAReactionUntilItsCutInHasEnded)
{
    raise({ACTION_SPELL_CARD});
    hit(100);
    // Any value but 0 would do: the check below shows that the spell restarts the counter.
    actor.status.counter = 5;
    EXPECT_EQ(run(1), std::vector<int>{MOTION_SPELL});
    EXPECT_TRUE(has(ACTION_SPELL_CUTIN));
    EXPECT_FALSE(has(ACTION_SPELL_CARD));
    EXPECT_EQ(actor.status.counter, 0u);
    // The reaction only waits: its flag outlasts the cut-in and its motion follows at the end.
    EXPECT_TRUE(has(ACTION_HIT_LIGHT));

    // The fighter's action step counts the cut-in; at 90 it gives way.
    actor.spellCounter = 89;
    EXPECT_EQ(run(1), std::vector<int>{MOTION_SPELL});
    actor.spellCounter = 90;
    // The update that ends the cut-in shows idle for one frame, clears the count and raises the
    // pause flag; the waiting reaction shows in the next one.
    EXPECT_EQ(run(1), std::vector<int>{MOTION_IDLE});
    EXPECT_FALSE(has(ACTION_SPELL_CUTIN));
    EXPECT_TRUE(has(ACTION_SPELL_PAUSE));
    EXPECT_EQ(actor.spellCounter, 0u);
    EXPECT_EQ(run(1), std::vector<int>{MOTION_HIT_LIGHT});
}
