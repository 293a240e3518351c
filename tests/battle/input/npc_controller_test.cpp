// The computer opponent step by step: its waiting start, what each
// behaviour presses and for how long, and its draws from the one sequence.
#include "battle/input/npc_controller.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/manager/battle_fixture.h"
#include "platform/crt/rand.h"

namespace {

constexpr std::uint32_t bitOf(InputBit input) { return 1u << input; }
constexpr std::uint32_t FACE = bitOf(INPUT_TURN_LEFT) | bitOf(INPUT_TURN_RIGHT);

class NpcControllerTest : public ::testing::Test {
protected:
    // One step; the bits it pressed, cleared again as the fighter would.
    std::uint32_t step()
    {
        NpcController(npc.actor).update();
        std::uint32_t bits = 0;
        for (std::uint32_t b = 0; b < INPUT_BIT_COUNT; ++b)
            if (npc.bit(b)) bits |= 1u << b;
        npc.clearBits();
        return bits;
    }
    // The first draws of the sequence from this seed, which is then restarted.
    static int drawAfterSeed(std::uint32_t seed, int index)
    {
        plat::crt::srand(seed);
        int value = 0;
        for (int i = 0; i <= index; ++i) value = plat::crt::rand();
        plat::crt::srand(seed);
        return value;
    }

    TestFighter npc;
};

TEST_F(NpcControllerTest, TheFirstActionComesAfterSixtyIdleSteps)
{
    const int next = drawAfterSeed(7, 1);
    const int choice = drawAfterSeed(7, 0) % NPC_BEHAVIOUR_COUNT;
    for (int s = 0; s < 60; ++s) {
        ASSERT_EQ(step(), 0u) << "step " << s;
        ASSERT_EQ(npc.actor.npcBehaviour, NPC_WAIT);
    }
    EXPECT_EQ(npc.actor.npcCounter, 60);
    // The choice itself presses nothing; the next step starts the behaviour.
    EXPECT_EQ(step(), 0u);
    EXPECT_EQ(npc.actor.npcBehaviour, choice);
    EXPECT_EQ(npc.actor.npcCounter, 1);
    // Nothing else drew from the sequence.
    EXPECT_EQ(plat::crt::rand(), next);
}

struct Behaviour {
    std::int32_t behaviour;
    std::int32_t lastPressedStep;
    std::uint32_t pressed;
};

class NpcBehaviourTest : public NpcControllerTest, public ::testing::WithParamInterface<Behaviour> {};

// Each behaviour begins with one frame of facing the opponent, presses its
// buttons through its last step and chooses again in the step after.
TEST_P(NpcBehaviourTest, FacesOnceThenPressesUntilItsLimit)
{
    const Behaviour b = GetParam();
    npc.actor.npcBehaviour = b.behaviour;
    npc.actor.npcCounter = 1;
    EXPECT_EQ(step(), FACE);
    for (std::int32_t c = 2; c <= b.lastPressedStep; ++c) ASSERT_EQ(step(), b.pressed) << "c = " << c;
    const int choice = drawAfterSeed(11, 0) % NPC_BEHAVIOUR_COUNT;
    EXPECT_EQ(step(), 0u);
    EXPECT_EQ(npc.actor.npcBehaviour, choice);
    EXPECT_EQ(npc.actor.npcCounter, 1);
}

INSTANTIATE_TEST_SUITE_P(
    AllPressingBehaviours, NpcBehaviourTest,
    ::testing::Values(Behaviour{NPC_SHOOT, 180, FACE | bitOf(INPUT_SHOT)}, Behaviour{NPC_MOVE_LEFT, 60, bitOf(INPUT_LEFT)},
                      Behaviour{NPC_MOVE_RIGHT, 60, bitOf(INPUT_RIGHT)}, Behaviour{NPC_MOVE_FORWARD, 60, bitOf(INPUT_UP)},
                      Behaviour{NPC_MOVE_BACK, 60, bitOf(INPUT_DOWN)},
                      Behaviour{NPC_SPECIAL, 180, FACE | bitOf(INPUT_SPECIAL)},
                      Behaviour{NPC_SHOOT_LEFT, 60, bitOf(INPUT_LEFT) | bitOf(INPUT_SHOT)},
                      Behaviour{NPC_SHOOT_RIGHT, 60, bitOf(INPUT_RIGHT) | bitOf(INPUT_SHOT)},
                      Behaviour{NPC_SHOOT_FORWARD, 60, bitOf(INPUT_UP) | bitOf(INPUT_SHOT)},
                      Behaviour{NPC_SHOOT_BACK, 60, bitOf(INPUT_DOWN) | bitOf(INPUT_SHOT)}));

// A seed whose first draw is a multiple of five, or one whose is not.
std::uint32_t seedWhoseFirstDraw(bool multipleOfFive)
{
    for (std::uint32_t seed = 1;; ++seed) {
        plat::crt::srand(seed);
        if ((plat::crt::rand() % 5 == 0) == multipleOfFive) return seed;
    }
}

TEST_F(NpcControllerTest, PowerUpDrawsTwiceAtLevelZeroAndOnceAbove)
{
    struct Case {
        std::int32_t level;
        bool lucky;
        std::int32_t levelAfter;
        int choiceDraw;  // which draw of the seed picks the next behaviour
    };
    for (const Case c : {Case{0, true, 1, 1}, Case{0, false, 0, 1}, Case{1, true, 1, 0}, Case{2, true, 2, 0}}) {
        const std::uint32_t seed = seedWhoseFirstDraw(c.lucky);
        const int choice = drawAfterSeed(seed, c.choiceDraw) % NPC_BEHAVIOUR_COUNT;
        npc.actor.level = c.level;
        npc.actor.npcBehaviour = NPC_POWER_UP;
        npc.actor.npcCounter = 1;
        EXPECT_EQ(step(), 0u);
        EXPECT_EQ(npc.actor.level, c.levelAfter) << "level " << c.level;
        EXPECT_EQ(npc.actor.npcBehaviour, choice) << "level " << c.level;
        EXPECT_EQ(npc.actor.npcCounter, 1);
    }
}

TEST_F(NpcControllerTest, PowerUpRespectsTheTopLevelOfTheShotGroup)
{
    npc.actor.shotLaunchers.count = 1;
    plat::crt::srand(seedWhoseFirstDraw(true));
    npc.actor.npcBehaviour = NPC_POWER_UP;
    step();
    EXPECT_EQ(npc.actor.level, 0);
}

TEST_F(NpcControllerTest, AnUnknownBehaviourIsReplacedAtOnce)
{
    for (const std::int32_t unknown : {-1, 12, 1000}) {
        const int choice = drawAfterSeed(3, 0) % NPC_BEHAVIOUR_COUNT;
        npc.actor.npcBehaviour = unknown;
        npc.actor.npcCounter = 5;
        EXPECT_EQ(step(), 0u);
        EXPECT_EQ(npc.actor.npcBehaviour, choice);
        EXPECT_EQ(npc.actor.npcCounter, 1);
    }
}

}  // namespace
