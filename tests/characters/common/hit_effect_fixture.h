#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "media/graphics/initial_device_states.h"
#include "battle/bullets/bullet.h"
#include "battle/effects/burst_effect.h"
#include "battle/effects/effect_list.h"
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
        ASSERT_GT(effectQueue.count, 0);
        EXPECT_EQ(effectQueue.entries[0]->position,
                  (plat::gfx::Vector3{bullet.status.x, bullet.status.y, bullet.status.z}));
    }

    Camera camera;
    DrawList effectQueue{1024};
    EffectList effects;
};
