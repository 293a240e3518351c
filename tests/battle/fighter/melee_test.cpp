// The melee chain: lunge, three strikes and recovery, their timing, what a
// strike does to the opponent and which presses are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "battle/effects/burst_effect.h"
#include "battle/effects/ring_effect.h"
#include "battle/effects/thunder_effect.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "fighter_fixture.h"

namespace {

// Steps two fighters through whole frames and checks the chain as a timeline. run() feeds the
// melee presses, then notes which of these phase flags fighter one shows and whether fighter two
// lost life; the tests compare that record with expected lengths and frame numbers. The record
// keeps growing over several runs, while the frame numbers start again at 1 in each run. Later
// tests change the distance, the dash speed or the invincibility to show what the timeline depends
// on.
constexpr std::uint32_t PHASES[] = {ACTION_MELEE_LUNGE, ACTION_MELEE_HIT1, ACTION_MELEE_HIT2, ACTION_MELEE_HIT3,
                                    ACTION_MELEE_RECOVER};
constexpr int NO_PHASE = -1;

class MeleeTest : public FighterTest {
protected:
    MeleeTest()
    {
        // 1.5 apart is inside the contact distance of 2, so by default a lunge gives way to the
        // first strike in frame 2.
        place(one.actor, 0, 0);
        place(two.actor, 1.5f, 0);
    }

    int phase() const
    {
        for (std::uint32_t flag : PHASES)
            if (has(one.actor, flag)) return static_cast<int>(flag);
        return NO_PHASE;
    }
    // Runs frames 1 to n with melee pressed in the given frames; the phase
    // after each frame and the frames in which the opponent lost life.
    void run(int n, std::set<int> presses)
    {
        for (int f = 1; f <= n; ++f) {
            const int life = two.actor.status.life;
            frames(1, presses.count(f) != 0 ? std::initializer_list<std::uint32_t>{INPUT_MELEE}
                                             : std::initializer_list<std::uint32_t>{});
            phases.push_back(phase());
            if (two.actor.status.life != life) hits.push_back(f);
            // The chain flag must be set exactly while one of the phases is.
            EXPECT_EQ(has(one.actor, ACTION_MELEE_CHAIN), phases.back() != NO_PHASE) << f;
        }
    }
    // Listed effects by kind: rings, bursts, thunders.
    std::vector<int> effectKinds() const
    {
        std::vector<int> kinds(3, 0);
        for (std::uint32_t i = 0; i < effects.count; ++i) {
            const Effect* e = effects.slots[i];
            if (dynamic_cast<const RingEffect*>(e) != nullptr) ++kinds[0];
            if (dynamic_cast<const BurstEffect*>(e) != nullptr) ++kinds[1];
            if (dynamic_cast<const ThunderEffect*>(e) != nullptr) ++kinds[2];
        }
        return kinds;
    }

    std::vector<int> phases;
    std::vector<int> hits;
};

void append(std::vector<int>& out, int n, int phase) { out.insert(out.end(), n, phase); }

}  // namespace

TEST_F(MeleeTest, OnePressLungesStrikesOnceAndRecovers)
{
    // Frame 1 lunges, frames 2 to 16 strike, 17 to 31 recover, and 32 and 33 are free. The hit
    // falls in frame 9, seven after the strike began.
    run(33, {1});
    std::vector<int> expected;
    append(expected, 1, ACTION_MELEE_LUNGE);
    append(expected, 15, ACTION_MELEE_HIT1);
    append(expected, 15, ACTION_MELEE_RECOVER);
    append(expected, 2, NO_PHASE);
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(hits, std::vector<int>{9});
    EXPECT_EQ(two.actor.status.life, 10000 - FIXTURE_POWER);
}

// Presses made during a strike wait for its end; the strikes land on the
// seventh count of each.
TEST_F(MeleeTest, PressesDuringTheStrikesChainAllThreeAndEachLandsWithItsWeight)
{
    // Drops the sounds recorded so far, so the list read at the end holds only the chain's.
    played();
    // Press 10 falls in strike 1 (frames 2 to 16) and press 20 in strike 2 (17 to 31). Strike 3
    // then runs from 32 to 61, and the hits come at 2 + 7, 17 + 7 and 32 + 7.
    run(78, {1, 10, 20});
    std::vector<int> expected;
    append(expected, 1, ACTION_MELEE_LUNGE);
    append(expected, 15, ACTION_MELEE_HIT1);
    append(expected, 15, ACTION_MELEE_HIT2);
    append(expected, 30, ACTION_MELEE_HIT3);
    append(expected, 15, ACTION_MELEE_RECOVER);
    append(expected, 2, NO_PHASE);
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(hits, (std::vector<int>{9, 24, 39}));
    EXPECT_EQ(two.actor.status.life, 10000 - 6 * FIXTURE_POWER);
    EXPECT_EQ(two.hud.lifeTarget, 10000 - 6 * FIXTURE_POWER);
    EXPECT_EQ(effectKinds(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(played(), (std::vector<int>{SE_REACT_LIGHT, SE_MELEE_HIT, SE_REACT_HEAVY, SE_MELEE_HIT, SE_REACT_DOWN,
                                          SE_MELEE_FINISH}));
}

TEST_F(MeleeTest, EachStrikeSetsTheOpponentsStaggerStunPushAndHeading)
{
    // The stagger fits the reaction: 249 lies in the light range of 1 to 499 and 749 in the heavy
    // range of 500 to 999, while a knock-down sets it back to 0.
    const struct {
        int strikeFrame;
        std::uint32_t stagger;  // after the frame's own decay
        std::uint32_t stun;     // after the opponent's own update
        float push;
        std::uint32_t reaction;
        std::uint32_t rings, bursts, thunders;
    } strikes[] = {
        {9, 249, 14, 0, ACTION_HIT_LIGHT, 1, 0, 0},
        {24, 749, 24, 0, ACTION_HIT_HEAVY, 1, 1, 0},
        {39, 0, 39, 0.15f, ACTION_KNOCKDOWN, 1, 1, 1},
    };
    int done = 0;
    std::vector<int> kindsBefore(3, 0);
    for (const auto& s : strikes) {
        SCOPED_TRACE(s.strikeFrame);
        const float x = two.actor.status.x;
        // The count carries on from strike to strike, so this runs 9 frames, then 15 and 15 more.
        for (; done < s.strikeFrame; ++done) {
            const int f = done + 1;
            frames(1, f == 1 || f == 10 || f == 20 ? std::initializer_list<std::uint32_t>{INPUT_MELEE}
                                                  : std::initializer_list<std::uint32_t>{});
        }
        const StatusBlock& t = two.actor.status;
        EXPECT_EQ(t.stagger, s.stagger);
        EXPECT_EQ(t.hitStunFrames, s.stun);
        EXPECT_FLOAT_EQ(t.knockbackSpeed, s.push);
        // A push angle of 90 points along +x, away from the striker at x = 0.
        EXPECT_FLOAT_EQ(t.knockbackAngle, s.push != 0 ? 90.0f : 0.0f);
        EXPECT_NEAR(t.x - x, s.push, 1e-5f);
        // A heading of 90 looks along -x, so the opponent is turned towards the striker.
        EXPECT_FLOAT_EQ(two.actor.heading, 90);
        EXPECT_TRUE(has(two.actor, s.reaction));
        const std::vector<int> kinds = effectKinds();
        // Effects of earlier strikes are still listed, so only the increase belongs to this one.
        EXPECT_EQ(kinds[0] - kindsBefore[0], static_cast<int>(s.rings));
        EXPECT_EQ(kinds[1] - kindsBefore[1], static_cast<int>(s.bursts));
        EXPECT_EQ(kinds[2] - kindsBefore[2], static_cast<int>(s.thunders));
        kindsBefore = kinds;
    }
    for (std::uint32_t i = 0; i < effects.count; ++i) {
        if (effects.slots[i] == nullptr) continue;
        EXPECT_FLOAT_EQ(effects.slots[i]->y, 1.5f);
    }
    // The knock-down push: 40 frames of stun and one more step.
    frames(45);
    // One of the 41 steps was made in the strike frame, so 40 fall in these 45 frames and the last
    // few show that the slide stops: 1.5 + 6.15 = 7.65.
    EXPECT_NEAR(two.actor.status.x, 1.5f + 41 * 0.15f, 1e-4f);
}

TEST_F(MeleeTest, AStrikeMissesAnInvincibleOpponentSilentlyAndTheChainGoesOn)
{
    run(16, {1, 10});
    ASSERT_EQ(hits, std::vector<int>{9});
    two.actor.status.flags.set(ACTION_INVINCIBLE);
    played();
    // Frames 17 to 77, with the press for strike 3 in frame 20.
    run(61, {4});
    // A second hit would be added here as frame 8, since the new run counts from 1 again.
    EXPECT_EQ(hits, std::vector<int>{9});
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(effectKinds(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(phases.back(), NO_PHASE);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), ACTION_MELEE_HIT3), 30);
}

TEST_F(MeleeTest, AnOpponentOutsideTheStrikeSquareIsMissed)
{
    // Reached by the lunge's end but beside the strike square.
    one.actor.dashSpeed = 0;
    // At 2.6 there is no contact, and without dash speed the gap stays as placed. The lunge runs
    // its full length, the strike starts in frame 32 and would land in 39.
    place(two.actor, 0, 2.6f);
    run(62, {1});
    EXPECT_TRUE(hits.empty());
    ASSERT_EQ(phases.back(), NO_PHASE);
    place(two.actor, 0, 2.4f);
    run(40, {1});
    EXPECT_EQ(hits, std::vector<int>{39});
}

// Contact is closer than 2 on both axes, tested before the frame's move.
TEST_F(MeleeTest, TheLungeEndsOnContactOrAfterThirtyOneMoves)
{
    const struct {
        float dx, dz;
        float dashSpeed;
        int firstStrikeFrame;
    } cases[] = {
        {1.9f, 1.9f, 0, 2},
        {2.0f, 0, 0, 32},
        {0, 1.99f, 0, 2},
        {30, 0, 0.1f, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx + c.dz);
        place(one.actor, 0, 0);
        place(two.actor, c.dx, c.dz);
        one.actor.dashSpeed = c.dashSpeed;
        // Emptied so that an index in the list plus 1 is the frame number within this case.
        phases.clear();
        run(40, {1});
        const auto first = std::find(phases.begin(), phases.end(), ACTION_MELEE_HIT1);
        EXPECT_EQ(first - phases.begin() + 1, c.firstStrikeFrame);
        // Only the far case has dash speed and moves: 31 * 1.5 * 0.1 = 4.65.
        EXPECT_NEAR(one.actor.status.x, c.dx > 10 ? 31 * 1.5f * c.dashSpeed : 0, 1e-4f);
        // Facing -90 looks along +x and -180 along +z, so these values mean that the lunge turned
        // the fighter to the opponent.
        EXPECT_NEAR(one.actor.status.facing, c.dz > c.dx ? -180 : (c.dx == c.dz ? -135 : -90), 1e-3f);
        // Lets the chain end before the next case: a full lunge, one strike and the recovery take
        // 31 + 15 + 15 = 61 frames.
        run(40, {});
    }
}

TEST_F(MeleeTest, PressesDuringTheLungeTheLastStrikeOrTheRecoveryAreDropped)
{
    one.actor.dashSpeed = 0;
    place(two.actor, 5, 0);
    // At distance 5 without dash speed the lunge fills the 31 frames, so presses 5 and 20 both
    // fall inside it.
    run(31, {1, 5, 20});
    EXPECT_EQ(phases.back(), ACTION_MELEE_LUNGE);
    run(40, {});
    EXPECT_EQ(phases.back(), NO_PHASE);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), ACTION_MELEE_HIT2), 0);

    place(two.actor, 1.5f, 0);
    phases.clear();
    // Press 40 falls in strike 3 and press 65 in the recovery (frames 62 to 76). Had one been
    // kept, a second lunge would show up by frame 80.
    run(80, {1, 10, 20, 40, 65});
    EXPECT_EQ(phases.back(), NO_PHASE);
    EXPECT_FALSE(has(one.actor, ACTION_MELEE_PRESSED));
    EXPECT_EQ(std::count(phases.begin(), phases.end(), ACTION_MELEE_LUNGE), 1);
}

// While the chain runs the fighter neither walks, turns, shoots nor dashes.
TEST_F(MeleeTest, TheChainHoldsTheFighterStillAndAHitCutsItShort)
{
    run(3, {1});
    const float x = one.actor.status.x;
    const float facing = one.actor.status.facing;
    // Frames 4 to 8, inside strike 1 and before its hit is due in frame 9.
    for (int i = 0; i < 5; ++i) frames(1, {INPUT_UP, INPUT_TURN_LEFT, INPUT_SHOT});
    EXPECT_EQ(one.actor.status.x, x);
    EXPECT_EQ(one.actor.status.facing, facing);
    EXPECT_EQ(one.shots.fired(0), 0);

    one.actor.status.stagger = 100;
    one.actor.reactToHit();
    // The reaction came before frame 9, so the strike is cut before it lands and the opponent
    // keeps full life.
    frames(2);
    EXPECT_FALSE(has(one.actor, ACTION_MELEE_HIT1));
    EXPECT_FALSE(has(one.actor, ACTION_MELEE_CHAIN));
    EXPECT_EQ(two.actor.status.life, 10000);
}
