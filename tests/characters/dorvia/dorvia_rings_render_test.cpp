// Dorvia's specials drawn by the real back end, headless, with the
// character's own bullet images: the three rings fading in around the
// fighter, then leaving, the inner and middle rings curving apart.
#include <gtest/gtest.h>

#include <vector>

#include "characters/common/pattern_render.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_ten_shot_barrage.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "dorvia_pools.h"

namespace {

const std::vector<BulletImage> IMAGES = {
    {".\\material\\character\\02_dorvia\\02_eff_01.tga", 128, 128, 1.0f},
    {".\\material\\character\\02_dorvia\\02_eff_02.tga", 128, 128, 1.0f},
};

class DorviaRingsRender : public PatternRenderTest {
protected:
    DorviaPools pools{{256, 64}, {256, 64}};
};

}  // namespace

// Twenty updates in: thirty bullets two thirds faded in, on three circles
// round the fighter, lit on both sides of it.
TEST_F(DorviaRingsRender, ThreeRingsFadeInAroundTheFighter)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    auto rings = pools.barrage<DorviaThreeRingBarrage>();
    expectThreeRingsDrawn(pools, *rings, 50, 20, DORVIA_BULLET_RING, 0.66f, "dorvia_rings_fading_in.png");
}

// Forty-five frames after the special and under a ten-shot volley every ten
// frames: the rings have left the fighter and spread outwards, while the
// shots run ahead in their lanes.
TEST_F(DorviaRingsRender, TheRingsSpreadOutwardsUnderTheShots)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    auto rings = pools.barrage<DorviaThreeRingBarrage>();
    auto shots = pools.barrage<DorviaTenShotBarrage>();
    ASSERT_EQ(launchOnce(pools, *rings, 50), 0);
    runBarrage(pools, *shots, 10, 45);
    EXPECT_EQ(pools.listed(), 30u + 5 * 10);
    expectLitOnBothSides(pools, "dorvia_rings_leaving.png", 1000);
}
