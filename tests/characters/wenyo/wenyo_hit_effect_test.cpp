// Both bullet kinds leave the standard burst where they hit.
#include <gtest/gtest.h>

#include "characters/common/hit_effect_fixture.h"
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
    expectShotAndOrbitBursts(pools, WENYO_BULLET_STRAIGHT, {1, 1.5f, 2, 0, 0.5f}, WENYO_BULLET_ORBIT, {90, 2, 2});
}
