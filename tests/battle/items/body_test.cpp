// A power item's flight from its drop to its landing, when it can be taken,
// and its clearing once taken.
#include "battle/items/body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "battle/items/item_flag.h"

namespace {

// Updates that rise, then sink while flying, before the one that lands.
constexpr int RISING_MOVES = 20;
constexpr int SINKING_MOVES = 25;
constexpr int LANDING_UPDATE = RISING_MOVES + SINKING_MOVES + 1;

class BodyTest : public ::testing::Test {
protected:
    BodyTest()
    {
        body.status.halfSize = 0.5f;
        body.status.height = 0.5f;
    }
    bool has(std::uint32_t flag) const { return body.status.flags.test(flag); }
    // Exactly the item bits given are set; then the body's place, facing and counter.
    void expectItem(std::initializer_list<std::uint32_t> bits, float x, float y, float z, float facing,
                    std::uint32_t counter)
    {
        for (std::uint32_t flag : {ITEM_ACTIVE, ITEM_SINKING, ITEM_THROWN, ITEM_COLLECTIBLE})
            EXPECT_EQ(has(flag), std::find(bits.begin(), bits.end(), flag) != bits.end()) << flag;
        EXPECT_EQ(body.status.x, x);
        EXPECT_EQ(body.status.y, y);
        EXPECT_EQ(body.status.z, z);
        EXPECT_EQ(body.status.facing, facing);
        EXPECT_EQ(body.status.counter, counter);
    }

    Body body;
};

}  // namespace

TEST_F(BodyTest, AFreshBodyIsNoItemAtAll)
{
    expectItem({}, 0, 0, 0, 0, 0);
    EXPECT_EQ(body.status.graphicKind, GRAPHIC_NONE);
    EXPECT_EQ(body.status.graphic, nullptr);
    EXPECT_EQ(body.moveItem(), 0);
    expectItem({}, 0, 0, 0, 0, 0);
    EXPECT_FALSE(body.overlaps(0, 0, 0, 0.5f, 1.5f));
}

TEST_F(BodyTest, ADropThrowsTheItemAndForgetsThatItHadLanded)
{
    body.status.flags.set(ITEM_COLLECTIBLE);
    body.status.flags.set(ITEM_SINKING);
    body.status.counter = 33;
    body.drop(4, -6, 30);
    expectItem({ITEM_ACTIVE, ITEM_THROWN}, 4, 1.5f, -6, 30, 0);
}

// Thrown along facing 90 (+x): it climbs to 3.5 over the first 10 units,
// then sinks 0.1 per frame still flying 0.5 until it is down at 1.0, 22.5
// units out.
TEST_F(BodyTest, AnItemRisesThenSinksWhileFlyingAndRestsWhereItLands)
{
    body.drop(0, 0, 90);
    for (int update = 1; update <= LANDING_UPDATE + 5; ++update) {
        SCOPED_TRACE(update);
        EXPECT_EQ(body.moveItem(), 0);
        const int moves = update < LANDING_UPDATE ? update : LANDING_UPDATE - 1;
        EXPECT_NEAR(body.status.x, 0.5 * moves, 1e-4);
        EXPECT_NEAR(body.status.z, 0, 1e-4);
        if (update <= RISING_MOVES) EXPECT_NEAR(body.status.y, 1.5 + 0.1 * update, 1e-4);
        else if (update < LANDING_UPDATE) EXPECT_NEAR(body.status.y, 3.5 - 0.1 * (update - RISING_MOVES), 1e-4);
        else EXPECT_EQ(body.status.y, 1.0f);
        EXPECT_EQ(has(ITEM_COLLECTIBLE), update >= LANDING_UPDATE);
        EXPECT_EQ(body.status.counter, static_cast<std::uint32_t>(std::min(update, RISING_MOVES)));
    }
}

TEST_F(BodyTest, AFighterWhereTheItemLandsTakesItOnlyFromTheLandingUpdate)
{
    body.drop(0, 0, 180);  // flies along -z, lands at z = -22.5
    const float fighterZ = -22.5f;
    for (int update = 1; update < LANDING_UPDATE; ++update) {
        body.moveItem();
        ASSERT_FALSE(body.overlaps(body.status.x, 0, body.status.z, 0.5f, 1.5f)) << update;
        ASSERT_FALSE(body.overlaps(0, 0, fighterZ, 0.5f, 1.5f)) << update;
    }
    body.moveItem();
    EXPECT_NEAR(body.status.z, fighterZ, 1e-4);
    EXPECT_TRUE(body.overlaps(0, 0, fighterZ, 0.5f, 1.5f));
}

struct Overlap {
    float dx;
    float dz;
    bool touches;
};

// Both squares half 0.5 wide: the edges meet at 1.0 apart, which is no touch.
TEST_F(BodyTest, TheTouchTestIsStrictOnBothAxesAndIgnoresHeights)
{
    body.status.flags.set(ITEM_COLLECTIBLE);
    body.setPosition(10, 1, -20);
    const Overlap cases[] = {
        {0, 0, true},       {1.0f, 0, false},  {-1.0f, 0, false}, {0, 1.0f, false},    {0, -1.0f, false},
        {0.999f, 0, true},  {-0.999f, 0, true}, {0, 0.999f, true}, {0, -0.999f, true}, {0.999f, 0.999f, true},
        {0.999f, 1.0f, false}, {2.0f, 2.0f, false},
    };
    for (const Overlap& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dz);
        EXPECT_EQ(body.overlaps(10 + c.dx, 0, -20 + c.dz, 0.5f, 1.5f), c.touches);
        EXPECT_EQ(body.overlaps(10 + c.dx, 50, -20 + c.dz, 0.5f, 0.1f), c.touches);
    }
    body.status.flags.reset(ITEM_COLLECTIBLE);
    EXPECT_FALSE(body.overlaps(10, 1, -20, 0.5f, 1.5f));
}

TEST_F(BodyTest, ATakenItemIsGoneButStaysCollectibleUntilItsNextDrop)
{
    body.drop(3, 4, 45);
    for (int update = 0; update < LANDING_UPDATE; ++update) body.moveItem();
    ASSERT_TRUE(has(ITEM_COLLECTIBLE));
    body.status.flags.set(ITEM_SINKING);
    body.deactivate();
    expectItem({ITEM_COLLECTIBLE}, 0, 0, 0, 0, 0);
    EXPECT_EQ(body.status.halfSize, 0.5f);
    body.moveItem();
    EXPECT_EQ(body.status.y, 0);
    body.drop(0, 0, 0);
    EXPECT_FALSE(has(ITEM_COLLECTIBLE));
    EXPECT_FALSE(body.overlaps(0, 0, 0, 0.5f, 1.5f));
}
