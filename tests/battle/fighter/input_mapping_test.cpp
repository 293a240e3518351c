// How the frame's input bits become a fighter's action flags.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "fighter_fixture.h"

namespace {

// Holds input bits on one fighter, maps them once and compares the action flags that come out.
// mapped() wipes the flags first, so a case sees only its own result. The other tests keep the
// flags between calls, which lets them show that the mapping adds flags and steps the spell
// choice. A mapping uses up the bits, so a test calls hold() again before the next one.
class InputMappingTest : public FighterTest {
protected:
    // The flags one mapping of `bits` sets on a fresh fighter.
    std::vector<std::uint32_t> mapped(std::initializer_list<std::uint32_t> bits)
    {
        PlayerActor& actor = one.actor;
        // Mapping only adds flags, so without a fresh set a case would also report the flags of
        // the cases before it.
        actor.status.flags.allocate(ACTION_FLAG_COUNT);
        hold(actor, bits);
        EXPECT_EQ(actor.mapInputToActions(), 0);
        std::vector<std::uint32_t> set;
        // Flags are gathered in ascending number, so a case must list its expected flags in that
        // order too.
        for (std::uint32_t flag = 0; flag < ACTION_FLAG_COUNT; ++flag)
            if (has(actor, flag)) set.push_back(flag);
        for (std::uint32_t bit = 0; bit < INPUT_BIT_COUNT; ++bit) EXPECT_FALSE(actor.input->test(bit)) << bit;
        return set;
    }
};

struct MappingCase {
    // Only a view: the array behind the braces lives as long as the case it initialises, so a copy
    // must not outlive the table.
    std::initializer_list<std::uint32_t> bits;
    std::vector<std::uint32_t> flags;
};

}  // namespace

TEST_F(InputMappingTest, DirectionsTurnsAndButtonsBecomeFlagsAndEveryBitIsConsumed)
{
    const MappingCase cases[] = {
        {{}, {}},
        {{INPUT_UP}, {ACTION_MOVE_FORWARD}},
        {{INPUT_DOWN}, {ACTION_MOVE_BACK}},
        {{INPUT_LEFT}, {ACTION_MOVE_LEFT}},
        {{INPUT_RIGHT}, {ACTION_MOVE_RIGHT}},
        {{INPUT_UP, INPUT_RIGHT}, {ACTION_MOVE_FORWARD_RIGHT}},
        {{INPUT_UP, INPUT_LEFT}, {ACTION_MOVE_FORWARD_LEFT}},
        {{INPUT_DOWN, INPUT_RIGHT}, {ACTION_MOVE_BACK_RIGHT}},
        {{INPUT_DOWN, INPUT_LEFT}, {ACTION_MOVE_BACK_LEFT}},
        // Opposite directions cancel; what is left still moves.
        {{INPUT_UP, INPUT_DOWN, INPUT_RIGHT}, {ACTION_MOVE_RIGHT}},
        {{INPUT_LEFT, INPUT_RIGHT, INPUT_DOWN}, {ACTION_MOVE_BACK}},
        {{INPUT_UP, INPUT_DOWN, INPUT_LEFT, INPUT_RIGHT}, {}},
        {{INPUT_TURN_RIGHT}, {ACTION_TURN_RIGHT}},
        {{INPUT_TURN_LEFT}, {ACTION_TURN_LEFT}},
        {{INPUT_TURN_RIGHT, INPUT_TURN_LEFT, INPUT_UP}, {ACTION_MOVE_FORWARD, ACTION_FACE_OPPONENT}},
        {{INPUT_SHOT, INPUT_SPECIAL, INPUT_MELEE, INPUT_SLOW},
         {ACTION_SHOT, ACTION_SPECIAL, ACTION_MELEE_PRESSED, ACTION_SLOW}},
        {{INPUT_SPELL_CARD, INPUT_SPELL_SELECT}, {ACTION_SPELL_CARD, ACTION_SPELL_SELECT}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::uint32_t>(c.bits)));
        EXPECT_EQ(mapped(c.bits), c.flags);
    }
}

TEST_F(InputMappingTest, MappingSetsFlagsButNeverClearsOne)
{
    for (std::uint32_t flag : {ACTION_MOVE_LEFT, ACTION_SHOT, ACTION_DASH, ACTION_FROZEN}) one.actor.status.flags.set(flag);
    hold(one.actor, {INPUT_RIGHT});
    one.actor.mapInputToActions();
    // Left and right end up set together: opposite directions cancel among the bits of one
    // mapping, not against a flag left from before.
    for (std::uint32_t flag : {ACTION_MOVE_LEFT, ACTION_MOVE_RIGHT, ACTION_SHOT, ACTION_DASH, ACTION_FROZEN})
        EXPECT_TRUE(has(one.actor, flag)) << flag;
}

TEST_F(InputMappingTest, SpellSelectStepsThroughTheThreeCardsAndWrapsFromTheLast)
{
    std::vector<int> selected;
    for (int i = 0; i < 4; ++i) {
        hold(one.actor, {INPUT_SPELL_SELECT});
        one.actor.mapInputToActions();
        selected.push_back(one.hud.selectedSpell);
    }
    // The choice starts at 0 and steps to 1 and 2; the third press wraps to 0 and the fourth gives
    // 1 again.
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 0, 1}));
    // Without a HUD there is no choice to step, yet the mapping still returns 0 and raises the
    // flag.
    one.actor.hud = nullptr;
    hold(one.actor, {INPUT_SPELL_SELECT});
    EXPECT_EQ(one.actor.mapInputToActions(), 0);
    EXPECT_TRUE(has(one.actor, ACTION_SPELL_SELECT));
}

TEST_F(InputMappingTest, AFighterWithoutInputBitsMapsNothing)
{
    // The mapping and the whole update must both accept a missing input object.
    one.actor.input.reset();
    EXPECT_EQ(one.actor.mapInputToActions(), 0);
    EXPECT_EQ(one.actor.update(), 0);
    for (std::uint32_t flag = 0; flag < ACTION_FLAG_COUNT; ++flag) EXPECT_FALSE(has(one.actor, flag)) << flag;
}
