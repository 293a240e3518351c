// Every bullet of the character leaves the standard burst where it hits.
#include <gtest/gtest.h>

#include "media/graphics/initial_device_states.h"
#include "battle/effects/burst_effect.h"
#include "battle/effects/effect_list.h"
#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/kesta/kesta_straight_bullet.h"
#include "fake_graphics.h"
#include "kesta_pools.h"
#include "media/graphics/camera.h"

namespace {

class KestaHitEffectTest : public FakeGraphicsTest {
protected:
    KestaHitEffectTest() : camera(device())
    {
        setInitialDeviceStates(graphics.get());
        effects.init(graphics.get(), &effectQueue, &camera);
    }

    Camera camera;
    DrawList effectQueue{1024};
    EffectList effects;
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
    ASSERT_NE(effects.stock, nullptr);
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        Bullet* bullet = pools.stock.getBullet(cases[i].kind);
        ASSERT_EQ(bullet->init(cases[i].params), 0);
        bullet->spawnHitEffect(&effects);
        BurstEffect& burst = effects.stock->bursts[i];
        ASSERT_EQ(effects.slots[i], &burst) << cases[i].kind;
        effectQueue.clear();
        burst.draw();
        ASSERT_GT(effectQueue.count, 0);
        EXPECT_EQ(effectQueue.entries[0]->position,
                  (plat::gfx::Vector3{bullet->status.x, bullet->status.y, bullet->status.z}))
            << cases[i].kind;
    }
    pools.bullet<Bullet>(KESTA_BULLET_STRAIGHT, 0)->spawnHitEffect(nullptr);
}
