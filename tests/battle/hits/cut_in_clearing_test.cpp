// A spell card's cut-in clears the field: every bullet and barrage of a
// player leaves its list, and the planes are free again at once.
#include <gtest/gtest.h>

#include "battle/bullets/test_bullets.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/battle_sounds.h"
#include "battle/fighter/player_actor.h"
#include "battle/hits/bullet_hits.h"

namespace {

constexpr std::uint32_t POOL_SIZE = 6;

class CutInClearingTest : public BattleSoundsTest {
protected:
    CutInClearingTest() : pools(POOL_SIZE, POOL_SIZE), shot(false), special(true)
    {
        shot.setup(&pools.stock, &pools.live, &pools.target, &pools.owner, 2);
        special.setup(&pools.stock, &pools.live, &pools.target, &pools.owner, 3);
    }
    // Both barrages fired and running, their five bullets listed.
    void fireBoth()
    {
        for (TestBarrage* barrage : {&shot, &special}) {
            ASSERT_EQ(barrage->fire(0), 0);
            barrage->active = 1;
            pools.running.add(barrage);
        }
        ASSERT_EQ(pools.listed(), 5u);
    }

    BulletPools pools;
    TestBarrage shot;
    TestBarrage special;
};

}  // namespace

TEST_F(CutInClearingTest, EitherFightersCutInCounts)
{
    PlayerActor one;
    PlayerActor two;
    EXPECT_FALSE(spellCutInRunning(&one, &two));
    two.status.flags.set(ACTION_SPELL_PAUSE);
    EXPECT_FALSE(spellCutInRunning(&one, &two));
    two.status.flags.set(ACTION_SPELL_CUTIN);
    EXPECT_TRUE(spellCutInRunning(&one, &two));
    EXPECT_TRUE(spellCutInRunning(nullptr, &two));
    EXPECT_FALSE(spellCutInRunning(&one, nullptr));
    one.status.flags.set(ACTION_SPELL_CUTIN);
    EXPECT_TRUE(spellCutInRunning(&one, nullptr));
    EXPECT_FALSE(spellCutInRunning(nullptr, nullptr));
}

TEST_F(CutInClearingTest, ClearingEmptiesBothListsAndFreesEveryPlane)
{
    fireBoth();
    clearShots(&pools.live, &pools.running);

    EXPECT_EQ(pools.listed(), 0u);
    for (std::uint32_t i = 0; i < pools.running.capacity; ++i) EXPECT_EQ(pools.running.slots[i], nullptr) << i;
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(special.active, 0);
    for (std::uint32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pools.bullets[i]->inUse, 0);
        EXPECT_EQ(pools.bullets[i]->releases, 1);
        EXPECT_EQ(pools.bullets[i]->plane(), nullptr);
        EXPECT_EQ(pools.planes[i]->inUse, 0);
        EXPECT_TRUE(pools.bullets[i]->hitEffects.empty());
    }

    // In the next frame of the cut-in the field fills and empties again: the
    // same bullets and planes serve, and no pool reports running out.
    fireBoth();
    EXPECT_EQ(pools.bullets[0]->plane(), pools.planes[0].get());
    clearShots(&pools.live, &pools.running);
    EXPECT_EQ(pools.listed(), 0u);
    EXPECT_EQ(pools.bullets[0]->releases, 2);
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(CutInClearingTest, AMissingListIsSkipped)
{
    fireBoth();
    clearShots(nullptr, &pools.running);
    EXPECT_EQ(pools.listed(), 5u);
    EXPECT_EQ(special.active, 0);
    clearShots(&pools.live, nullptr);
    EXPECT_EQ(pools.listed(), 0u);
    clearShots(nullptr, nullptr);
}
