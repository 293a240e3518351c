// Both bullet kinds leave the standard burst where they hit.
#include <gtest/gtest.h>

#include "characters/common/hit_effect_fixture.h"
#include "dorvia_pools.h"

namespace {

class DorviaHitEffectTest : public HitEffectTest {
protected:
    DorviaPools pools;
};

}  // namespace

// The ring bullet is hit where its first update put it, 2 beside its owner.
TEST_F(DorviaHitEffectTest, EachKindStartsTheNextIdleBurstWhereItIs)
{
    expectShotAndOrbitBursts(pools, DORVIA_BULLET_STRAIGHT, {1, 1.5f, 2, 0.5f, 0}, DORVIA_BULLET_RING, {90, 4, 2});
}
