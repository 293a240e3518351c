// A knocked-down fighter's power item: when it is dropped, from which body,
// and what it costs the fighter.
#include "battle/items/item_drop.h"

#include <gtest/gtest.h>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/battle_sounds.h"
#include "battle/fighter/player_actor.h"
#include "battle/items/body.h"
#include "battle/items/item_flag.h"

namespace {

// Follows a power item from the knock-down to the throw. reactToHit raises the drop flag, and a
// later dropItem call acts on it: it takes an idle body from the array the fighter points to,
// throws it from the fighter's place and lowers the level by one. The flag links the two steps, so
// some tests set it directly. When no drop is possible, the cause decides whether the flag stays
// up.
class ItemDropTest : public BattleSoundsTest {
protected:
    ItemDropTest()
    {
        fighter.items = bodies;
        fighter.level = 2;
        fighter.status.x = 7;
        fighter.status.z = -3;
        fighter.heading = 30;
    }
    void knockDown()
    {
        fighter.status.stagger = 1000;
        fighter.reactToHit();
    }
    bool dropping() const { return fighter.status.flags.test(ACTION_DROP_ITEM); }
    int activeBodies() const
    {
        int n = 0;
        for (const Body& body : bodies) n += body.status.flags.test(ITEM_ACTIVE) ? 1 : 0;
        return n;
    }

    Body bodies[ITEM_BODY_COUNT];
    PlayerActor fighter;
};

}  // namespace

TEST_F(ItemDropTest, AKnockDownCostsOneLevelAndThrowsAnItemOutInFrontOfTheModel)
{
    // These flags stand for an earlier landing. The throw must wipe them, or the item could be
    // taken while still in the air.
    bodies[0].status.flags.set(ITEM_COLLECTIBLE);
    bodies[0].status.flags.set(ITEM_SINKING);
    knockDown();
    ASSERT_TRUE(dropping());
    dropItem(fighter);
    EXPECT_FALSE(dropping());
    EXPECT_EQ(fighter.level, 1);
    const StatusBlock& item = bodies[0].status;
    EXPECT_TRUE(item.flags.test(ITEM_ACTIVE));
    EXPECT_TRUE(item.flags.test(ITEM_THROWN));
    EXPECT_FALSE(item.flags.test(ITEM_COLLECTIBLE));
    EXPECT_FALSE(item.flags.test(ITEM_SINKING));
    EXPECT_EQ(item.x, 7);
    EXPECT_EQ(item.y, 1.5f);
    EXPECT_EQ(item.z, -3);
    EXPECT_EQ(item.facing, 30 - 180);
    EXPECT_EQ(activeBodies(), 1);

    // The model with heading 30 looks along -(sin 30, cos 30): the item goes that way.
    bodies[0].moveItem();
    // Facing -150 has a sine of -0.5 and a cosine of about -0.866, so one move of 0.5 takes x from
    // 7 to 6.75 and z from -3 to about -3.433.
    EXPECT_NEAR(item.x, 7 - 0.5 * 0.5, 1e-4);
    EXPECT_NEAR(item.z, -3 - 0.5 * 0.8660254, 1e-4);

    // The first call cleared the flag, so a second one costs no level and throws nothing.
    dropItem(fighter);
    EXPECT_EQ(fighter.level, 1);
    EXPECT_EQ(activeBodies(), 1);
}

TEST_F(ItemDropTest, AtLevelZeroTheDropWaitsForTheNextLevelGained)
{
    fighter.level = 0;
    knockDown();
    // With no level to lose the flag stays up, and the drop is still owed after any of these
    // updates.
    for (int update = 0; update < 3; ++update) dropItem(fighter);
    EXPECT_TRUE(dropping());
    EXPECT_EQ(fighter.level, 0);
    EXPECT_EQ(activeBodies(), 0);

    fighter.level = 1;  // it picked an item up
    dropItem(fighter);
    EXPECT_FALSE(dropping());
    EXPECT_EQ(fighter.level, 0);
    EXPECT_EQ(activeBodies(), 1);
}

TEST_F(ItemDropTest, TheFirstIdleBodyInOrderIsTaken)
{
    bodies[0].status.flags.set(ITEM_ACTIVE);
    bodies[1].status.flags.set(ITEM_ACTIVE);
    bodies[3].status.flags.set(ITEM_ACTIVE);
    fighter.status.flags.set(ACTION_DROP_ITEM);
    dropItem(fighter);
    EXPECT_TRUE(bodies[2].status.flags.test(ITEM_THROWN));
    EXPECT_EQ(bodies[2].status.x, 7);
    for (int i : {0, 1, 3, 4, 5}) EXPECT_FALSE(bodies[i].status.flags.test(ITEM_THROWN)) << i;
}

TEST_F(ItemDropTest, WithEveryBodyOutTheDropIsCancelledAndTheLevelKept)
{
    for (Body& body : bodies) body.status.flags.set(ITEM_ACTIVE);
    fighter.status.flags.set(ACTION_DROP_ITEM);
    // Unlike level zero, a full array clears the flag, so no drop is owed once a body falls idle.
    dropItem(fighter);
    EXPECT_FALSE(dropping());
    EXPECT_EQ(fighter.level, 2);
    for (const Body& body : bodies) EXPECT_FALSE(body.status.flags.test(ITEM_THROWN));
}

TEST_F(ItemDropTest, NothingDropsWithoutTheFlagOrWithoutBodies)
{
    dropItem(fighter);
    EXPECT_EQ(fighter.level, 2);
    EXPECT_EQ(activeBodies(), 0);

    fighter.items = nullptr;
    fighter.status.flags.set(ACTION_DROP_ITEM);
    dropItem(fighter);
    // Without a body array the request stays pending and the level is untouched.
    EXPECT_TRUE(dropping());
    EXPECT_EQ(fighter.level, 2);
}
