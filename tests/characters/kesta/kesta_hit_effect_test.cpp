// Every bullet of the character leaves the standard burst where it hits.
#include <gtest/gtest.h>

#include "characters/common/hit_effect_fixture.h"
#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/kesta/kesta_straight_bullet.h"
#include "kesta_pools.h"

namespace {

// Checks each of the five bullet kinds in turn: it takes a bullet from the stock, starts it with
// that kind's own parameters and hands it to the fixture, which compares the burst with the
// bullet's position.
class KestaHitEffectTest : public HitEffectTest {
protected:
    KestaPools pools;
};

}  // namespace

TEST_F(KestaHitEffectTest, EveryKindStartsTheNextIdleBurstAtItsOwnPosition)
{
    const StraightBulletParams shot{1, 1.5f, 2, 0.5f, 0};
    HomingBulletParams homing;
    homing.x = -3;
    homing.y = 1.5f;
    homing.z = 4;
    const RisingBulletParams rising{5, -7, 6, 0.05f, 0};
    const struct {
        std::uint32_t kind;
        const void* params;
    } cases[] = {
        {KESTA_BULLET_STRAIGHT, &shot},   {KESTA_BULLET_HOMING, &homing}, {KESTA_BULLET_RISING, &rising},
        {KESTA_BULLET_RISING2, &rising},  {KESTA_BULLET_PILLAR, &rising},
    };
    // The case index doubles as the number of the burst expected, so all five share one set of
    // pools and each case relies on the earlier bursts still being busy.
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        Bullet* bullet = pools.stock.getBullet(cases[i].kind);
        ASSERT_EQ(bullet->init(cases[i].params), 0);
        SCOPED_TRACE(testing::Message() << "kind " << cases[i].kind);
        expectBurstAt(i, *bullet);
    }
    // No expectation follows; the call with a null argument only has to return.
    pools.bullet<Bullet>(KESTA_BULLET_STRAIGHT, 0)->spawnHitEffect(nullptr);
}
