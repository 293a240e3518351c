// A human fighter's input bits from its key binding, and which fighters
// each mode reads from the devices.
#include <gtest/gtest.h>

#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/manager/battle_fixture.h"
#include "platform/input/key_codes.h"

namespace {

using namespace plat::input;

// One row ties a binding slot to the key bound to it and to the input bit that a read should set
// while that key is down.
struct Button {
    std::int32_t button;
    std::uint8_t key;
    InputBit bit;
    bool edge;  // set only in the first frame of a hold
};

// Melee and spell select are the two press-edge rows; the other ten repeat for as long as the key
// is held. BUTTON_START has no row because no input bit is expected from it.
constexpr Button BUTTONS[] = {
    {BUTTON_SPELL_CARD, DIK_A, INPUT_SPELL_CARD, false},   {BUTTON_MELEE, DIK_X, INPUT_MELEE, true},
    {BUTTON_SPECIAL, DIK_C, INPUT_SPECIAL, false},         {BUTTON_SHOT, DIK_Z, INPUT_SHOT, false},
    {BUTTON_TURN_LEFT, DIK_Q, INPUT_TURN_LEFT, false},     {BUTTON_TURN_RIGHT, DIK_W, INPUT_TURN_RIGHT, false},
    {BUTTON_SLOW, DIK_LSHIFT, INPUT_SLOW, false},          {BUTTON_SPELL_SELECT, DIK_S, INPUT_SPELL_SELECT, true},
    {BUTTON_UP, DIK_UP, INPUT_UP, false},                  {BUTTON_RIGHT, DIK_RIGHT, INPUT_RIGHT, false},
    {BUTTON_DOWN, DIK_DOWN, INPUT_DOWN, false},            {BUTTON_LEFT, DIK_LEFT, INPUT_LEFT, false},
};

// Start is bound too, so that the test holding DIK_RETURN checks a button that really has a key.
void bindAll(TestFighter& fighter)
{
    for (const Button& b : BUTTONS) fighter.bind(b.button, b.key);
    fighter.bind(BUTTON_START, DIK_RETURN);
}

class ReadBindingTest : public ::testing::Test {
protected:
    ReadBindingTest() { bindAll(fighter); }
    TestFighter fighter;
};

TEST_F(ReadBindingTest, EachButtonSetsItsOwnBitHeldOrOnItsPressEdge)
{
    for (const Button& b : BUTTONS) {
        fighter.hold(b.key, true);
        for (int frame = 0; frame < 3; ++frame) {
            fighter.actor.readBinding();
            // A held shot key gives true, true, true over the three frames, a held melee key true,
            // false, false.
            const bool expected = frame == 0 || !b.edge;
            EXPECT_EQ(fighter.bit(b.bit), expected) << "button " << b.button << " frame " << frame;
            EXPECT_EQ(fighter.bitsSet(), expected ? 1 : 0) << "button " << b.button;
            // readBinding adds bits and leaves old ones standing, so without this the bit from
            // frame 0 would still be set in frame 1 and hide the edge.
            fighter.clearBits();
        }
        // The read with the key up ends the hold, and no bit may outlast it before the next row
        // starts.
        fighter.hold(b.key, false);
        fighter.actor.readBinding();
        EXPECT_EQ(fighter.bitsSet(), 0);
    }
}

TEST_F(ReadBindingTest, MeleeFiresAgainAfterARelease)
{
    // Frame 1 continues the first hold, the release in frame 2 ends it, so frame 3 counts as a new
    // press and frame 4 as its continuation.
    const bool expected[] = {true, false, false, true, false};
    const bool held[] = {true, true, false, true, true};
    for (int frame = 0; frame < 5; ++frame) {
        fighter.hold(DIK_X, held[frame]);
        fighter.actor.readBinding();
        EXPECT_EQ(fighter.bit(INPUT_MELEE), expected[frame]) << frame;
        fighter.clearBits();
    }
}

TEST_F(ReadBindingTest, BothTurnButtonsSetBothBitsAndNothingIsCleared)
{
    fighter.hold(DIK_Q, true);
    fighter.hold(DIK_W, true);
    // Set by hand with no shot key down: if it survives the read, readBinding doesn't reset the
    // bits first.
    fighter.actor.input->set(INPUT_SHOT);
    fighter.actor.readBinding();
    EXPECT_TRUE(fighter.bit(INPUT_TURN_LEFT));
    EXPECT_TRUE(fighter.bit(INPUT_TURN_RIGHT));
    EXPECT_TRUE(fighter.bit(INPUT_SHOT));
    // Two turn bits plus the shot bit set beforehand.
    EXPECT_EQ(fighter.bitsSet(), 3);
}

TEST_F(ReadBindingTest, StartIsNotReadDuringTheBout)
{
    fighter.hold(DIK_RETURN, true);
    fighter.actor.readBinding();
    EXPECT_EQ(fighter.bitsSet(), 0);
    // A count of zero although the key is down shows that the button isn't polled at all, rather
    // than polled and dropped.
    EXPECT_EQ(fighter.keys.holdCount[BUTTON_START], 0u);
}

TEST_F(ReadBindingTest, AFighterWithoutBindingOrBitsReadsNothing)
{
    fighter.hold(DIK_X, true);
    fighter.hold(DIK_Z, true);
    // Bits without a binding: what was set stays, and nothing is added.
    KeyBinding* binding = fighter.actor.binding;
    fighter.actor.binding = nullptr;
    fighter.actor.input->set(INPUT_SLOW);
    fighter.actor.readBinding();
    EXPECT_TRUE(fighter.bit(INPUT_SLOW));
    EXPECT_EQ(fighter.bitsSet(), 1);
    // The second half needs the binding back and the slow bit gone, so that it starts with bits as
    // the one missing part.
    fighter.actor.binding = binding;
    fighter.clearBits();

    // A binding without bits: the buttons are not read, so the melee press
    // is still new for the next read.
    std::unique_ptr<FlagSet> bits = std::move(fighter.actor.input);
    // Moving the pointer out left actor.input null for this read.
    fighter.actor.readBinding();
    EXPECT_EQ(fighter.keys.holdCount[BUTTON_MELEE], 0u);
    fighter.actor.input = std::move(bits);
    fighter.actor.readBinding();
    // Had the read without bits counted the hold, this would be its second frame and melee would
    // stay unset; shot, being no edge button, would be set either way.
    EXPECT_TRUE(fighter.bit(INPUT_MELEE));
    EXPECT_TRUE(fighter.bit(INPUT_SHOT));
}

class ModeInputTest : public BattleTest {
protected:
    // Both melee keys are down before the first read, so a fighter whose binding is read must show
    // the melee bit in frame 0.
    ModeInputTest()
    {
        bindAll(one);
        bindAll(two);
        one.hold(DIK_X, true);
        two.hold(DIK_X, true);
    }
};

TEST_F(ModeInputTest, AgainstTheComputerPlayerTwosBindingIsNeverRead)
{
    NpcBattleManager manager;
    ASSERT_EQ(initManager(manager), 0);
    for (int frame = 0; frame < 3; ++frame) {
        manager.readInput();
        EXPECT_EQ(one.bit(INPUT_MELEE), frame == 0);
        EXPECT_FALSE(two.bit(INPUT_MELEE)) << "the computer never strikes";
        one.clearBits();
    }
    // The hold count rises with each read of a held key, even in frames 1 and 2 where the edge
    // rule keeps the bit unset.
    EXPECT_EQ(one.keys.holdCount[BUTTON_MELEE], 3u);
    EXPECT_EQ(two.keys.holdCount[BUTTON_MELEE], 0u);
    // The computer stepped instead.
    EXPECT_EQ(two.actor.npcCounter, 3);
}

// The same held keys as against the computer, but here player two's melee bit appears and its
// npcCounter stays at 0, so the binding has replaced the computer's steps.
TEST_F(ModeInputTest, InTheSplitScreenBothPlayersReadTheirBindings)
{
    VersusBattleManager manager;
    ASSERT_EQ(initManager(manager), 0);
    manager.readInput();
    EXPECT_TRUE(one.bit(INPUT_MELEE));
    EXPECT_TRUE(two.bit(INPUT_MELEE));
    EXPECT_EQ(two.actor.npcCounter, 0);
}

}  // namespace
