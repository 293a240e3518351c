// Wenyo's patterns drawn by the real back end, headless, with the
// character's own bullet images: three rings round the fighter, and the
// rings gone along with a fighter who walked aside while its shots fly on.
#include <gtest/gtest.h>

#include <vector>

#include "characters/common/pattern_render.h"
#include "characters/wenyo/wenyo_nine_shot_barrage.h"
#include "characters/wenyo/wenyo_kinds.h"
#include "characters/wenyo/wenyo_three_ring_barrage.h"
#include "wenyo_pools.h"

namespace {

const std::vector<BulletImage> IMAGES = {
    {".\\material\\character\\03_wenyo\\03_eff_01.tga", 128, 128, 1.0f},
    {".\\material\\character\\03_wenyo\\03_eff_02.tga", 128, 128, 1.0f},
};

class WenyoRingsRender : public PatternRenderTest {
protected:
    WenyoPools pools{{256, 64}, {256, 64}};
};

}  // namespace

// Forty updates in: thirty opaque bullets on three circles round the
// fighter, lit on both sides of it.
TEST_F(WenyoRingsRender, ThreeRingsCircleTheFighter)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    auto rings = pools.barrage<WenyoThreeRingBarrage>();
    expectThreeRingsDrawn(pools, *rings, 60, 40, WENYO_BULLET_ORBIT, 1.0f, "wenyo_rings_round_the_fighter.png");
}

// The fighter fires the rings, walks 4 toward +x over thirty frames and
// then fires nine-shot volleys: the rings have come along and stand round
// it on the left of the picture (seen from behind, +x is on the left),
// where the shots run ahead in their lanes.
TEST_F(WenyoRingsRender, TheRingsGoWithTheFighterWhoWalkedAside)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    auto rings = pools.barrage<WenyoThreeRingBarrage>();
    auto shots = pools.barrage<WenyoNineShotBarrage>();
    ASSERT_EQ(launchOnce(pools, *rings, 60), 0);
    for (int frame = 0; frame < 30; ++frame) {
        pools.owner.x += 4.0f / 30;
        pools.running.updateAll();
        pools.live.updateAll();
    }
    runBarrage(pools, *shots, 15, 46);
    EXPECT_EQ(pools.listed(), 30u + 4 * 9);
    const auto [left, right] = drawAndKeep(pools, "wenyo_rings_walked_aside.png");
    EXPECT_GT(left, 4 * right);
    EXPECT_GT(left, 2000);
    expectBackgroundInTheCorner();
}
