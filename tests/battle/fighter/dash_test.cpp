// The double-tap dash: which second press inside the window starts it and
// what ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "fighter_fixture.h"

namespace {

class DashTest : public FighterTest {
protected:
    // First press for a frame, then `gap` frames without any direction;
    // how far the second press moves the fighter.
    float secondPressAfter(std::initializer_list<std::uint32_t> first, int gap,
                           std::initializer_list<std::uint32_t> second)
    {
        frames(1, first);
        frames(gap);
        const float x = one.actor.status.x;
        const float z = one.actor.status.z;
        frames(1, second);
        const float dx = one.actor.status.x - x;
        const float dz = one.actor.status.z - z;
        return std::sqrt(dx * dx + dz * dz);
    }
};

constexpr float WALK = FIXTURE_SPEED;
constexpr float DASH = FIXTURE_SPEED * 2;

}  // namespace

// Counting the first frame without a direction as frame 0, frame 29 is the
// last in which the second press dashes.
TEST_F(DashTest, ASecondPressDashesUpToTheTwentyNinthFrameAfterTheRelease)
{
    EXPECT_NEAR(secondPressAfter({INPUT_UP}, 29, {INPUT_UP}), DASH, 1e-5f);
    EXPECT_TRUE(has(one.actor, ACTION_DASH));
    EXPECT_EQ(one.actor.dashWindow, 1u);
}

TEST_F(DashTest, OneFrameLaterTheSecondPressOnlyStartsANewWindow)
{
    EXPECT_NEAR(secondPressAfter({INPUT_UP}, 30, {INPUT_UP}), WALK, 1e-5f);
    EXPECT_FALSE(has(one.actor, ACTION_DASH));
    EXPECT_EQ(one.actor.dashWindow, 30u);
    // And that press is the first of a new double tap.
    frames(3);
    frames(1, {INPUT_UP});
    EXPECT_TRUE(has(one.actor, ACTION_DASH));
}

TEST_F(DashTest, ASharedComponentDashesAnOppositeDirectionDoesNot)
{
    const struct {
        std::initializer_list<std::uint32_t> first;
        std::initializer_list<std::uint32_t> second;
        bool dashes;
    } cases[] = {
        {{INPUT_UP}, {INPUT_UP, INPUT_LEFT}, true},
        {{INPUT_UP, INPUT_RIGHT}, {INPUT_RIGHT}, true},
        {{INPUT_DOWN, INPUT_LEFT}, {INPUT_DOWN, INPUT_RIGHT}, true},
        {{INPUT_LEFT}, {INPUT_LEFT}, true},
        {{INPUT_UP}, {INPUT_DOWN}, false},
        {{INPUT_UP, INPUT_RIGHT}, {INPUT_DOWN, INPUT_LEFT}, false},
        {{INPUT_RIGHT}, {INPUT_LEFT}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::uint32_t>(c.first)));
        frames(40);
        ASSERT_EQ(one.actor.dashWindow, 0u);
        EXPECT_NEAR(secondPressAfter(c.first, 5, c.second), c.dashes ? DASH : WALK, 1e-5f);
        EXPECT_EQ(has(one.actor, ACTION_DASH), c.dashes);
        frames(1);
        EXPECT_FALSE(has(one.actor, ACTION_DASH));
    }
}

// A direction that does not match neither restarts nor advances the window;
// released, the window goes on counting down from where it stood.
TEST_F(DashTest, ANonMatchingDirectionHeldInsideTheWindowHoldsItsCount)
{
    frames(1, {INPUT_UP});
    frames(10);
    EXPECT_EQ(one.actor.dashWindow, 20u);
    frames(50, {INPUT_DOWN});
    EXPECT_EQ(one.actor.dashWindow, 20u);
    frames(19);
    EXPECT_EQ(one.actor.dashWindow, 1u);
    frames(1, {INPUT_UP, INPUT_RIGHT});
    EXPECT_TRUE(has(one.actor, ACTION_DASH));
}

TEST_F(DashTest, ADashLastsWhileAnyDirectionIsHeldAndEndsOnSlowFreezeOrRelease)
{
    const auto doubleTap = [this] {
        frames(40);
        frames(1, {INPUT_UP});
        frames(1);
        frames(1, {INPUT_UP});
        ASSERT_TRUE(has(one.actor, ACTION_DASH));
    };
    doubleTap();
    frames(20, {INPUT_LEFT});
    EXPECT_TRUE(has(one.actor, ACTION_DASH));
    float x = one.actor.status.x;
    frames(1, {INPUT_LEFT});
    EXPECT_NEAR(one.actor.status.x - x, DASH, 1e-5f);

    frames(1, {INPUT_LEFT, INPUT_SLOW});
    EXPECT_FALSE(has(one.actor, ACTION_DASH));
    frames(1, {INPUT_LEFT});
    EXPECT_FALSE(has(one.actor, ACTION_DASH));

    doubleTap();
    one.actor.status.flags.set(ACTION_FROZEN);
    x = one.actor.status.x;
    frames(1, {INPUT_LEFT});
    EXPECT_FALSE(has(one.actor, ACTION_DASH));
    EXPECT_EQ(one.actor.status.x, x);
    one.actor.status.flags.reset(ACTION_FROZEN);

    doubleTap();
    frames(1);
    EXPECT_FALSE(has(one.actor, ACTION_DASH));
    EXPECT_EQ(one.actor.dashWindow, 0u);
    EXPECT_EQ(one.actor.dashForward + one.actor.dashBack + one.actor.dashRight + one.actor.dashLeft, 0);
}
