// Fiuna's mine field and arrowhead shots drawn by the real back end,
// headless, with the character's own bullet images.
#include <gtest/gtest.h>

#include <vector>

#include "characters/common/pattern_render.h"
#include "characters/fiuna/fiuna_mine_bullet.h"
#include "characters/fiuna/fiuna_seven_shot_barrage.h"
#include "characters/fiuna/fiuna_sixty_mine_barrage.h"
#include "fiuna_pools.h"
#include "platform/crt/rand.h"

namespace {

// The character's bullet images, one board per plane kind.
const std::vector<BulletImage> IMAGES = {
    {".\\material\\character\\04_fiuna\\04_eff_01.tga", 128, 128, 1.0f},
    {".\\material\\character\\04_fiuna\\04_eff_02.tga", 64, 128, 1.0f},
};

class FiunaPatternsRender : public PatternRenderTest {
protected:
    FiunaPools pools;
};

}  // namespace

// Sixty mines 45 frames after the barrage: every one fully shown, spread
// up to nine units around the fighter on both sides.
TEST_F(FiunaPatternsRender, SixtyMinesLieFullyShownAroundTheFighter)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    auto field = pools.barrage<FiunaSixtyMineBarrage>();
    plat::crt::srand(1);
    runBarrage(pools, *field, 180, 45, 1000);
    ASSERT_EQ(pools.listed(), 60u);
    for (std::uint32_t i = 0; i < 60; ++i) {
        const auto* mine = pools.bullet<FiunaMineBullet>(FIUNA_BULLET_MINE, i);
        EXPECT_FLOAT_EQ(mine->plane()->material.diffuse.a, 1.0f) << i;
        EXPECT_EQ(mine->hittable, 1) << i;
    }
    expectLitOnBothSides(pools, "fiuna_mine_field.png", 500);
}

// Five volleys of the seven shots, one every ten frames, flying away in a
// column of arrowheads.
TEST_F(FiunaPatternsRender, SevenShotVolleysFlyAheadOfTheFighter)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    auto shots = pools.barrage<FiunaSevenShotBarrage>();
    runBarrage(pools, *shots, 10, 41);
    ASSERT_EQ(pools.listed(), 5u * 7);
    expectLitOnBothSides(pools, "fiuna_shots.png", 300);
}
