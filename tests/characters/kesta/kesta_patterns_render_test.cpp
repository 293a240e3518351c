// Kesta's shot and spell-card patterns drawn by the real back end, headless,
// with the character's own bullet images, seen from behind the fighter as
// the battle camera sees them.
#include <gtest/gtest.h>

#include <vector>

#include "characters/common/pattern_render.h"
#include "characters/kesta/kesta_homing_six_barrage.h"
#include "characters/kesta/kesta_nine_way_barrage.h"
#include "characters/kesta/kesta_pillar_field_barrage.h"
#include "kesta_pools.h"
#include "platform/crt/rand.h"

namespace {

// The character's bullet images, one board per plane kind.
const std::vector<BulletImage> IMAGES = {
    {".\\material\\character\\01_kesta\\01_eff_02.tga", 128, 128, 1.0f},
    {".\\material\\character\\01_kesta\\blt_zab_00.tga", 128, 128, 1.0f},
    {".\\material\\character\\01_kesta\\blt_zab_01.tga", 128, 128, 1.0f},
    {".\\material\\character\\01_kesta\\01_eff_03.tga", 32, 128, 2.0f},
};

constexpr KestaPoolSizes RENDER_POOLS = {{512, 64, 192, 300}, {512, 64, 4, 4, 300}};

class KestaPatternsRender : public PatternRenderTest {
protected:
    KestaPools pools{RENDER_POOLS};
};

}  // namespace

// Four volleys of the nine-way shot and one of six homing bullets, the
// opponent straight ahead. The two sides' homing images spin differently,
// so they look different; both sides are lit.
TEST_F(KestaPatternsRender, NineWayShotsAndSixHomingBulletsFanOutAheadOfTheFighter)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    pools.target = {0, 0, -30, 0};
    auto shots = pools.barrage<KestaNineWayBarrage>();
    auto specials = pools.barrage<KestaHomingSixBarrage>();
    ASSERT_EQ(launchOnce(pools, *specials, 180), 0);
    runBarrage(pools, *shots, 15, 50);
    EXPECT_EQ(pools.listed(), 4u * 9 + 6);
    expectLitOnBothSides(pools, "kesta_shots.png", 1000);
}

// The pillar field 200 frames after the card's barrage fired: ten rows of
// pillars, most risen, spread from 71 degrees to one side to 95 to the other.
TEST_F(KestaPatternsRender, TheSpellCardsPillarFieldRisesAheadOfTheFighter)
{
    if (!loadImages(pools, IMAGES)) GTEST_SKIP() << "the data tree is not generated";
    auto field = pools.barrage<KestaPillarFieldBarrage>();
    plat::crt::srand(1);
    runBarrage(pools, *field, 60, 200, 1000);
    EXPECT_EQ(pools.listed(), 130u);
    const auto [left, right] = drawAndKeep(pools, "kesta_pillar_field.png");
    EXPECT_GT(left + right, 2000);
    expectBackgroundInTheCorner();
}
