// Both bullet kinds leave the standard burst where they hit.
#include <gtest/gtest.h>

#include "battle/bullets/straight_bullet.h"
#include "characters/common/hit_effect_fixture.h"
#include "characters/common/orbit_bullet_params.h"
#include "wenyo_pools.h"

namespace {

class WenyoHitEffectTest : public HitEffectTest {
protected:
    WenyoPools pools;
};

}  // namespace

// The orbit bullet is hit where its first update put it, 2 beside its owner.
TEST_F(WenyoHitEffectTest, EachKindStartsTheNextIdleBurstWhereItIs)
{
    pools.owner = {-3, 0, 4, 0};
    const StraightBulletParams shot{1, 1.5f, 2, 0, 0.5f};
    const OrbitBulletParams orbit{90, 2, 2};
    Bullet* straight = pools.fire<Bullet>(WENYO_BULLET_STRAIGHT, &shot);
    Bullet* ring = pools.fire<Bullet>(WENYO_BULLET_ORBIT, &orbit);
    pools.live.updateAll();
    EXPECT_FLOAT_EQ(ring->status.x, -1);
    expectBurstAt(0, *straight);
    expectBurstAt(1, *ring);
    ring->spawnHitEffect(nullptr);
}
