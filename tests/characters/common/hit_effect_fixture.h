#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "media/graphics/initial_device_states.h"
#include "battle/bullets/bullet.h"
#include "battle/effects/burst_effect.h"
#include "battle/effects/effect_list.h"
#include "battle/bullets/straight_bullet.h"
#include "characters/common/bullet_pools.h"
#include "characters/common/orbit_bullet_params.h"
#include "fake_graphics.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"

// The effect list a battle gives its bullets' hits, on the fake device.
class HitEffectTest : public FakeGraphicsTest {
protected:
    HitEffectTest() : camera(device())
    {
        setInitialDeviceStates(graphics.get());
        effects.init(graphics.get(), &effectQueue, &camera);
    }

    // The bullet's hit effect takes burst `index` of the stock, the next idle
    // one, into slot `index` of the list, and the burst stands at the bullet.
    void expectBurstAt(std::uint32_t index, Bullet& bullet)
    {
        ASSERT_NE(effects.stock, nullptr);
        bullet.spawnHitEffect(&effects);
        BurstEffect& burst = effects.stock->bursts[index];
        ASSERT_EQ(effects.slots[index], &burst);
        effectQueue.clear();
        burst.draw();
        ASSERT_GT(effectQueue.count(), 0);
        EXPECT_EQ(effectQueue.at(0)->position,
                  (plat::gfx::Vector3{bullet.status.x, bullet.status.y, bullet.status.z}));
    }

    // A shot and an orbit bullet fired from an owner at (-3, 0, 4) facing 0
    // and updated once: the orbit bullet is hit where that update put it,
    // 2 beside its owner, and each kind starts the next idle burst where it
    // is; without an effect list the hit leaves nothing.
    void expectShotAndOrbitBursts(BulletPools& pools, std::uint32_t straightKind, const StraightBulletParams& shot,
                                  std::uint32_t orbitKind, const OrbitBulletParams& orbit)
    {
        pools.owner = {-3, 0, 4, 0};
        Bullet* straight = pools.fire<Bullet>(straightKind, &shot);
        Bullet* ring = pools.fire<Bullet>(orbitKind, &orbit);
        pools.live.updateAll();
        EXPECT_FLOAT_EQ(ring->status.x, -1);
        expectBurstAt(0, *straight);
        expectBurstAt(1, *ring);
        ring->spawnHitEffect(nullptr);
    }

    Camera camera;
    DrawList effectQueue{1024};
    EffectList effects;
};
