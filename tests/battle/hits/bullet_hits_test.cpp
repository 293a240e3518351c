// One pass of a player's bullets against the other fighter: what a hit
// takes and sets, which bullets hit, and what the pass leaves listed.
#include <gtest/gtest.h>

#include <vector>

#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/test_bullets.h"
#include "battle/effects/effect_list.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/battle_sounds.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"

namespace {

// Must cover the most bullets a test places before a pass, which is ten.
constexpr std::uint32_t POOL_SIZE = 12;

// A target with a known box and full life, a pool of test bullets and a panel. Tests place
// bullets, run one pass and look at what changed.
class BulletHitsTest : public BattleSoundsTest {
protected:
    BulletHitsTest() : pools(POOL_SIZE, POOL_SIZE)
    {
        target.status.halfSize = 0.5f;
        target.status.height = 1.5f;
        target.status.life = 10000;
        target.hud = &hud;
        // Drops sounds from the set-up, so each test hears only its own hits.
        played();
    }

    // The next bullet of the pool, listed and standing at (x, z).
    TestStraightBullet* place(float x, float z)
    {
        // The bullet is started before it is listed, so the pass never meets one without a
        // position.
        Bullet* bullet = pools.stock.getBullet(0);
        const StraightBulletParams start{x, 1.5f, z, 0, 0};
        bullet->init(&start);
        pools.live.add(bullet);
        // Holds because the stock is filled with test bullets, which also record their hit effects
        // and releases.
        return static_cast<TestStraightBullet*>(bullet);
    }
    void pass() { pools.live.resolveHits(&target, &effects); }
    bool has(std::uint32_t flag) const { return target.status.flags.test(flag); }
    // Looks through every slot up to the capacity and not just a count of them, so a bullet is
    // found wherever it sits.
    bool listed(const Bullet* bullet) const
    {
        for (std::uint32_t i = 0; i < pools.live.capacity; ++i)
            if (pools.live.slots[i] == bullet) return true;
        return false;
    }

    BulletPools pools;
    PlayerActor target;
    HudPanel hud;
    EffectList effects;
};

// An offset from the target, and whether a bullet placed there must hit.
struct Placement {
    float dx;
    float dz;
    bool hits;
};

}  // namespace

// Bullet and fighter are both half 0.5 wide: touching edges (1.0 apart) miss.
TEST_F(BulletHitsTest, ABulletHitsOnlyWhenItsSquareIsStrictlyInsideReach)
{
    // Both axes have to be under 1.0 apart. The last case is inside on x but just touches on z, so
    // it misses.
    const Placement cases[] = {
        {1.0f, 0, false},  {-1.0f, 0, false}, {0, 1.0f, false},  {0, -1.0f, false},   {1.0f, 1.0f, false},
        {0.999f, 0, true}, {-0.999f, 0, true}, {0, 0.999f, true}, {0, -0.999f, true}, {0.999f, -0.999f, true},
        {0.999f, 1.0f, false},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dz);
        // Away from the origin, so that a test of the bullet's own position, and not its distance,
        // would fail.
        target.status.x = 20;
        target.status.z = -40;
        target.status.life = 10000;
        TestStraightBullet* bullet = place(20 + c.dx, -40 + c.dz);
        pass();
        EXPECT_EQ(target.status.life, c.hits ? 10000 - 50 : 10000);
        EXPECT_EQ(listed(bullet), !c.hits);
        // A bullet that missed is still listed and would otherwise be tested again in the next
        // case.
        pools.live.clearAll();
    }
}

TEST_F(BulletHitsTest, AHitTakesLifeAddsStaggerPushesAwayAndSendsTheBulletHome)
{
    // Starting above zero shows that a hit adds its stagger to what is there: 7 + 50 = 57.
    target.status.stagger = 7;
    TestStraightBullet* bullet = place(-0.5f, 0);  // west of the target
    // Fetched before the pass, because the bullet gives its plane back when it goes home and
    // plane() is null afterwards.
    BillboardQuad* plane = bullet->plane();
    ASSERT_NE(plane, nullptr);
    bullet->knockback = 0.25f;
    pass();

    EXPECT_EQ(target.status.life, 10000 - 50);
    EXPECT_EQ(target.status.stagger, 7u + 50u);
    EXPECT_NEAR(target.status.knockbackAngle, 90, 1e-3);  // toward +x, away from the bullet
    EXPECT_EQ(target.status.knockbackSpeed, 0.25f);
    EXPECT_EQ(target.status.hitStunFrames, 0u);
    // The panel aims for the new life at once but still shows the life from before the hit, and
    // the delay holds the trailing bar for a while.
    EXPECT_EQ(hud.lifeTarget, 10000 - 50);
    EXPECT_EQ(hud.lifeShown, 10000);
    EXPECT_EQ(hud.lifeBarDelay, HUD_TRAIL_DELAY);
    EXPECT_TRUE(has(ACTION_HIT_LIGHT));
    EXPECT_EQ(played(), std::vector<int>{SE_REACT_LIGHT});

    // The effect starts where the bullet was, before it goes back to its pool.
    ASSERT_EQ(bullet->hitEffects.size(), 1u);
    EXPECT_EQ(bullet->hitEffects[0].effects, &effects);
    EXPECT_EQ(bullet->hitEffects[0].x, -0.5f);
    EXPECT_EQ(bullet->hitEffects[0].inUse, 1);
    EXPECT_EQ(bullet->hitEffects[0].releasesBefore, 0);
    EXPECT_EQ(bullet->inUse, 0);
    EXPECT_EQ(plane->inUse, 0);
    EXPECT_EQ(bullet->plane(), nullptr);
    EXPECT_EQ(bullet->releases, 1);
    EXPECT_EQ(pools.listed(), 0u);
    EXPECT_TRUE(messageBoxes().empty());
}

// The bullets lie in slot order, with one out of reach between the two that hit, so the pass must
// carry on after both a hit and a miss.
TEST_F(BulletHitsTest, TwoHitsInOnePassBothCountAndTheLaterSlotPushes)
{
    TestStraightBullet* first = place(-0.5f, 0);
    TestStraightBullet* away = place(5, 5);
    TestStraightBullet* second = place(0, 0.5f);  // north of the target
    first->knockback = 0.1f;
    second->knockback = 0.3f;
    second->setDamage(120);
    second->stagger = 80;
    pass();

    EXPECT_EQ(target.status.life, 10000 - 50 - 120);
    EXPECT_EQ(target.status.stagger, 50u + 80u);
    // The knockback is replaced and not added up: 0.3, not 0.4, and its direction comes from the
    // second bullet alone.
    EXPECT_EQ(target.status.knockbackSpeed, 0.3f);
    EXPECT_NEAR(target.status.knockbackAngle, 180, 1e-3);  // toward -z
    EXPECT_EQ(hud.lifeTarget, 10000 - 170);
    // Each hit sets the shown life to the life just before it: 10000 at the first, 9950 at the
    // second, while the target falls to 9830.
    EXPECT_EQ(hud.lifeShown, 10000 - 50);
    EXPECT_EQ(first->hitEffects.size(), 1u);
    EXPECT_EQ(second->hitEffects.size(), 1u);
    EXPECT_TRUE(away->hitEffects.empty());
    EXPECT_TRUE(listed(away));
    EXPECT_EQ(pools.listed(), 1u);
}

TEST_F(BulletHitsTest, AnInvincibleTargetIsPassedThroughAndHitOnceItEnds)
{
    target.status.flags.set(ACTION_INVINCIBLE);
    target.status.invincibleFrames = 3;
    TestStraightBullet* bullet = place(0, 0);
    pass();
    EXPECT_EQ(target.status.life, 10000);
    EXPECT_EQ(target.status.stagger, 0u);
    EXPECT_TRUE(listed(bullet));
    EXPECT_EQ(bullet->inUse, 1);
    EXPECT_TRUE(bullet->hitEffects.empty());

    // The same bullet, still listed, then hits on the next pass, so invincibility neither used it
    // up nor marked it.
    target.status.flags.reset(ACTION_INVINCIBLE);
    target.status.invincibleFrames = 0;
    pass();
    EXPECT_EQ(target.status.life, 10000 - 50);
    EXPECT_FALSE(listed(bullet));
}

// The knock-down makes the target invincible, but the pass looked before it.
TEST_F(BulletHitsTest, BulletsAfterAKnockDownInTheSamePassStillHitWithoutAReaction)
{
    // One bullet of 50 brings this to 1040, enough for a knock-down at the first hit.
    target.status.stagger = 990;
    TestStraightBullet* downer = place(0, 0);
    TestStraightBullet* later = place(0.2f, 0);
    later->knockback = 0.4f;
    // Whether the target can be hit is settled once for the pass, so the flag set by the first
    // bullet does not shield it from the second.
    pass();

    EXPECT_EQ(played(), std::vector<int>{SE_REACT_DOWN});
    EXPECT_TRUE(has(ACTION_KNOCKDOWN));
    EXPECT_TRUE(has(ACTION_DROP_ITEM));
    // The later bullet takes life, adds stagger and pushes, but starts no light reaction on a
    // fighter who is already down.
    EXPECT_FALSE(has(ACTION_HIT_LIGHT));
    EXPECT_EQ(target.status.invincibleFrames, 120u);
    EXPECT_EQ(target.status.life, 10000 - 100);
    EXPECT_EQ(target.status.stagger, 50u);  // the knock-down emptied it, the later bullet added to it
    EXPECT_EQ(target.status.knockbackSpeed, 0.4f);
    EXPECT_EQ(downer->hitEffects.size(), 1u);
    EXPECT_EQ(later->hitEffects.size(), 1u);
    EXPECT_EQ(pools.listed(), 0u);
}

// Stagger grows by 50 a bullet: the ninth brings it to 450, still light, and the tenth reaches
// 500, where the heavy reaction begins.
TEST_F(BulletHitsTest, TenStaggerFiftyBulletsGiveNineLightReactionsThenTheHeavyOne)
{
    for (int i = 0; i < 10; ++i) place(0, 0);
    pass();
    std::vector<int> expected(9, SE_REACT_LIGHT);
    expected.push_back(SE_REACT_HEAVY);
    EXPECT_EQ(played(), expected);
    // A heavy reaction leaves the stagger standing; a knock-down empties it.
    EXPECT_EQ(target.status.stagger, 500u);
    EXPECT_TRUE(has(ACTION_HIT_HEAVY));
    EXPECT_EQ(target.status.life, 10000 - 500);
    EXPECT_EQ(pools.listed(), 0u);
}

// The switch and flag number carried by a bullet, and whether the target ends up frozen.
struct FlagCase {
    std::uint8_t on;
    std::int32_t flag;
    bool frozen;
};

TEST_F(BulletHitsTest, ABulletMaySetAFlagOnTheFighterItHits)
{
    // The flag is set only when the switch is on and the number names a flag. -1 and 1000 name
    // none and must be ignored, while the bullet still hits and leaves the list.
    const FlagCase cases[] = {
        {1, ACTION_FROZEN, true},
        {0, ACTION_FROZEN, false},
        {1, -1, false},
        {1, 1000, false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.flag);
        // The first case sets the freeze, so it has to be cleared or the later cases would seem to
        // set it too.
        target.status.flags.reset(ACTION_FROZEN);
        target.status.stagger = 0;
        TestStraightBullet* bullet = place(0, 0);
        bullet->stagger = 0;  // no reaction, which would clear the freeze
        bullet->flagOnHit.on = c.on;
        bullet->flagOnHit.flag = c.flag;
        pass();
        EXPECT_FALSE(listed(bullet));
        EXPECT_EQ(has(ACTION_FROZEN), c.frozen);
    }
}

TEST_F(BulletHitsTest, AnUnhittableBulletFliesOnThroughTheTarget)
{
    TestStraightBullet* bullet = place(0, 0);
    // With this off, a bullet right on the target takes no life and keeps its place in the list.
    bullet->hittable = 0;
    pass();
    EXPECT_EQ(target.status.life, 10000);
    EXPECT_TRUE(listed(bullet));
}

TEST_F(BulletHitsTest, AMissingPanelEffectListOrTargetIsSkipped)
{
    target.hud = nullptr;
    TestStraightBullet* bullet = place(0, 0);
    // With no panel the life still falls, and the missing effect list is passed on to the bullet
    // as null instead of stopping the hit.
    pools.live.resolveHits(&target, nullptr);
    EXPECT_EQ(target.status.life, 10000 - 50);
    ASSERT_EQ(bullet->hitEffects.size(), 1u);
    EXPECT_EQ(bullet->hitEffects[0].effects, nullptr);

    // The first bullet has gone home, so another is needed. With no target the pass must leave it
    // listed.
    TestStraightBullet* other = place(0, 0);
    pools.live.resolveHits(nullptr, &effects);
    EXPECT_TRUE(listed(other));
}
