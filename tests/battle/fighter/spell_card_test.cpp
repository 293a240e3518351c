// The spell card from its request through the cut-in, pause, active and
// closing phases, frame by frame, and the requests that are dropped.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "fighter_fixture.h"

namespace {

// The test's own reading of the flags, one name per stretch of the card's life; seen() works it
// out anew each frame.
enum Phase { NONE, CUTIN, PAUSE, ACTIVE, CLOSING };

// What one frame left behind.
struct Seen {
    Phase phase;
    bool active;  // the card's launcher is in use
    bool casterFrozen;
    bool opponentFrozen;
    // The card in use, or -1 once its launcher has been let go.
    int spellIndex;

    // Comparing whole timelines as vectors needs equality on their elements; the default compares
    // each field.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Seen. Without it
// a failed comparison would print raw bytes.
void PrintTo(const Seen& s, std::ostream* os)
{
    *os << "{phase " << s.phase << ", active " << s.active << ", frozen " << s.casterFrozen << "/"
        << s.opponentFrozen << ", index " << s.spellIndex << "}";
}

class SpellCardTest : public FighterTest {
protected:
    // Gives the three cards different lengths: a long one that is still active when a test presses
    // again, a short one to follow frame by frame, and one of no duration.
    SpellCardTest()
    {
        one.hud.spellDuration[0] = 100;
        one.hud.spellDuration[1] = DURATION;
        one.hud.spellDuration[2] = 0;
    }

    // Turns the flags of both fighters into one record. The order of the questions matters: the
    // active flag stays set for the first 31 closing frames, so the end flag must be asked about
    // before it, or those frames would count as ACTIVE.
    Seen seen() const
    {
        const PlayerActor& a = one.actor;
        Phase phase = NONE;
        if (has(a, ACTION_SPELL_CUTIN)) phase = CUTIN;
        else if (has(a, ACTION_SPELL_PAUSE)) phase = PAUSE;
        else if (has(a, ACTION_SPELL_END)) phase = CLOSING;
        else if (has(a, ACTION_SPELL_ACTIVE)) phase = ACTIVE;
        return {phase, has(a, ACTION_SPELL_ACTIVE), has(a, ACTION_FROZEN), has(two.actor, ACTION_FROZEN),
                a.spellIndex};
    }

    static constexpr int DURATION = 12;
};

// Adds n equal frames, so that the expected timeline reads as a list of phases with their lengths.
void append(std::vector<Seen>& out, int n, Seen s) { out.insert(out.end(), n, s); }

}  // namespace

// Counted from the press: cut-in 90 frames, pause 60, the card's duration,
// closing 91; the card lets go of its launcher 31 frames into the closing.
TEST_F(SpellCardTest, TheCardRunsItsPhasesFrameByFrameAndEndsTwoHundredFortyOneFramesAfterItsDuration)
{
    one.hud.selectedSpell = 1;
    // Throws away the sounds made so far, so that those gathered below belong to the card.
    played();
    std::vector<Seen> timeline;
    std::vector<std::size_t> soundFrames;
    hold(one.actor, {INPUT_SPELL_CARD});
    // The whole run is 90 + 60 + 12 + 91 = 253 frames, and three more show that nothing lingers:
    // 256 in all.
    for (int t = 0; t < 241 + DURATION + 3; ++t) {
        frame();
        timeline.push_back(seen());
        for (int sound : played()) {
            EXPECT_EQ(sound, SE_SPELL_CARD);
            soundFrames.push_back(static_cast<std::size_t>(t));
        }
        // The frame of the press already uses the card up, loads its duration and starts the spell
        // motion.
        if (t == 0) {
            EXPECT_EQ(one.hud.spellAvailable[1], 0);
            EXPECT_EQ(one.actor.spellTimeLeft, DURATION);
            EXPECT_EQ(one.actor.wantedMotion, MOTION_SPELL);
        }
        // Frames count from 0, so 90 is the first frame of the pause; the spell motion ends with
        // the cut-in.
        if (t == 90) {
            EXPECT_EQ(one.actor.wantedMotion, MOTION_IDLE);
        }
    }
    // Both fighters are frozen in every phase but the active one. The closing is split where the
    // launcher goes, 31 frames in, which is also when the index returns to -1. The lengths add up
    // to 256, one for each frame played.
    std::vector<Seen> expected;
    append(expected, 90, {CUTIN, false, true, true, 1});
    append(expected, 60, {PAUSE, false, true, true, 1});
    append(expected, DURATION, {ACTIVE, true, false, false, 1});
    append(expected, 31, {CLOSING, true, true, true, 1});
    append(expected, 60, {CLOSING, false, true, true, -1});
    append(expected, 3, {NONE, false, false, false, -1});
    EXPECT_EQ(timeline, expected);
    // The sound is heard once, in the sixth frame, and not at the press.
    EXPECT_EQ(soundFrames, std::vector<std::size_t>{5});
    EXPECT_EQ(one.actor.spellCounter, 0u);
    EXPECT_EQ(one.actor.spellTimeLeft, 0);
    // Ending the card does not give it back, and the card that was not selected is untouched.
    EXPECT_EQ(one.hud.spellAvailable[1], 0);
    EXPECT_EQ(one.hud.spellAvailable[0], 1);
}

TEST_F(SpellCardTest, ACardOfNoDurationClosesInTheFrameItBecomesActive)
{
    one.hud.selectedSpell = 2;
    frames(1, {INPUT_SPELL_CARD});
    // The press and these 149 make the 150 frames of cut-in and pause, so the next one is the
    // first active frame.
    frames(149);
    EXPECT_TRUE(has(one.actor, ACTION_SPELL_PAUSE));
    frames(1);
    EXPECT_TRUE(has(one.actor, ACTION_SPELL_ACTIVE));
    EXPECT_TRUE(has(one.actor, ACTION_SPELL_END));
    EXPECT_TRUE(has(one.actor, ACTION_FROZEN));
    // The closing lasts 91 frames, counting the one in which the card became active: 90 more still
    // see it, and the next finds it over.
    frames(90);
    EXPECT_TRUE(has(one.actor, ACTION_SPELL_END));
    frames(1);
    EXPECT_FALSE(has(one.actor, ACTION_SPELL_END));
    EXPECT_FALSE(has(one.actor, ACTION_FROZEN));
}

// Dropped requests leave the card available.
TEST_F(SpellCardTest, RequestsDuringAChainACutInOrAnActiveCardAreDropped)
{
    // Starts a melee chain, so that the three requests after it fall inside the chain.
    frames(1, {INPUT_MELEE});
    frames(3, {INPUT_SPELL_CARD});
    EXPECT_EQ(one.hud.spellAvailable[0], 1);
    EXPECT_FALSE(has(one.actor, ACTION_SPELL_CUTIN));
    // Long enough for the chain to run out, so it cannot be what blocks the next request.
    frames(80);
    ASSERT_FALSE(has(one.actor, ACTION_MELEE_CHAIN));

    frames(1, {INPUT_SPELL_CARD});
    ASSERT_TRUE(has(one.actor, ACTION_SPELL_CUTIN));
    // Card 0 is spent by now, so the other card is selected: only one still available can show
    // that a request was dropped.
    one.hud.selectedSpell = 1;
    frames(10, {INPUT_SPELL_CARD});
    EXPECT_EQ(one.hud.spellAvailable[1], 1);
    // 1 + 10 + 140 makes 151 frames, the first in which the card is active.
    frames(140);
    ASSERT_TRUE(has(one.actor, ACTION_SPELL_ACTIVE));
    // Card 0 lasts 100 frames, so it is still running through these ten requests.
    frames(10, {INPUT_SPELL_CARD});
    EXPECT_EQ(one.hud.spellAvailable[1], 1);
    EXPECT_FALSE(has(one.actor, ACTION_SPELL_CARD));
    EXPECT_EQ(one.actor.spellIndex, 0);
}

TEST_F(SpellCardTest, AUsedUpCardOrASelectionOutsideTheCardsStartsNothing)
{
    // Zero names a real card that is used up; 3, -1 and 1000 lie outside the three cards and must
    // not be used as an index.
    for (int selected : {0, 3, -1, 1000}) {
        SCOPED_TRACE(selected);
        one.hud.spellAvailable[0] = 0;
        one.hud.selectedSpell = selected;
        frames(1, {INPUT_SPELL_CARD});
        EXPECT_FALSE(has(one.actor, ACTION_SPELL_CARD));
        EXPECT_FALSE(has(one.actor, ACTION_SPELL_CUTIN));
        EXPECT_FALSE(has(one.actor, ACTION_FROZEN));
        EXPECT_EQ(one.actor.spellIndex, -1);
    }
    // Without a panel there is no selection to read, so the request has to be dropped.
    one.actor.hud = nullptr;
    frames(1, {INPUT_SPELL_CARD});
    EXPECT_FALSE(has(one.actor, ACTION_SPELL_CUTIN));
}

// The opponent's freeze cuts its running lunge; its chain then ends.
TEST_F(SpellCardTest, TheCutInFreezesTheOpponentAndCutsItsChain)
{
    hold(two.actor, {INPUT_MELEE});
    frame();
    ASSERT_TRUE(has(two.actor, ACTION_MELEE_LUNGE));
    frames(1, {INPUT_SPELL_CARD});
    EXPECT_TRUE(has(two.actor, ACTION_FROZEN));
    // Taken after the freeze, so the exact comparison below shows that neither the cut lunge nor
    // the held up button moves the opponent any further.
    const float z = two.actor.status.z;
    for (int i = 0; i < 5; ++i) {
        hold(two.actor, {INPUT_UP, INPUT_SHOT, INPUT_MELEE});
        frame();
    }
    EXPECT_FALSE(has(two.actor, ACTION_MELEE_CHAIN));
    EXPECT_FALSE(has(two.actor, ACTION_MELEE_LUNGE));
    EXPECT_EQ(two.actor.status.z, z);
    // The shot button was held as well, but a frozen fighter does not fire.
    EXPECT_EQ(two.shots.fired(0), 0);
}
