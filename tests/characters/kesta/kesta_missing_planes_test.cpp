// Bullets whose planes ran out: reported once per missing plane, then they
// live, move and end as usual and draw only what they have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/common/bullet_life.h"
#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/kesta/kesta_straight_bullet.h"
#include "kesta_pools.h"
#include "platform/fake/fake_host.h"

namespace {

// No plane of any kind but a single homing trail.
constexpr KestaPoolSizes STARVED = {{0, 0, 1, 0}, {4, 4, 4, 4, 4}};

class KestaMissingPlanesTest : public ::testing::Test {
protected:
    // The boxes shown since the last call.
    std::vector<std::string> messages()
    {
        std::vector<std::string> texts;
        const auto& boxes = host.win().messageBoxes();
        for (; seen_ < boxes.size(); ++seen_) texts.push_back(boxes[seen_].text + " / " + boxes[seen_].caption);
        return texts;
    }

    plat::fake::FakeHost host;
    KestaPools pools{STARVED};

private:
    std::size_t seen_ = 0;
};

const std::string PLANE_MESSAGE = "BulletGraphicStock mem over / BulletGraphicStock::getPlaneOne()";

}  // namespace

TEST_F(KestaMissingPlanesTest, EveryKindWithoutItsPlaneFliesItsLifeDrawingNothing)
{
    const StraightBulletParams shot{0, 1.5f, 0, 0.5f, 0};
    const RisingBulletParams rising{0, 0, 0, 0.1f, 2};
    struct Case {
        std::uint32_t kind;
        const void* params;
        int lifetime;  // updates to its end
    } cases[] = {
        {KESTA_BULLET_STRAIGHT, &shot, 302},
        {KESTA_BULLET_RISING, &rising, 304},
        {KESTA_BULLET_RISING2, &rising, 304},
        {KESTA_BULLET_PILLAR, &rising, 42 + 422},
    };
    for (const Case& c : cases) {
        Bullet* bullet = pools.stock.getBullet(c.kind);
        ASSERT_EQ(bullet->init(c.params), 0);
        EXPECT_EQ(messages(), std::vector<std::string>{PLANE_MESSAGE}) << c.kind;
        EXPECT_EQ(bullet->plane(), nullptr);
        EXPECT_EQ(bullet->status.graphicKind, GRAPHIC_NONE);
        pools.live.add(bullet);
        const BulletLife life = followUntilDelisted(pools, *bullet);
        EXPECT_EQ(life.draws, 0) << c.kind;
        EXPECT_EQ(life.updates, c.lifetime) << c.kind;
        EXPECT_TRUE(bullet->hitTest(bullet->status.x, bullet->status.y, bullet->status.z, 0.5f, 1.5f))
            << "a bullet without its plane still hits";
    }
}

// The head and two trails are missing: the one trail it got fades, moves,
// is drawn and is given back; the gaps are passed over.
TEST_F(KestaMissingPlanesTest, AHomingBulletDrawsAndGivesBackOnlyThePlanesItGot)
{
    Bullet* bullet = pools.stock.getBullet(KESTA_BULLET_HOMING);
    HomingBulletParams start;
    ASSERT_EQ(bullet->init(&start), 0);
    EXPECT_EQ(messages(), std::vector<std::string>(3, PLANE_MESSAGE));
    auto* homing = static_cast<KestaHomingBullet*>(bullet);
    EXPECT_EQ(homing->plane(), nullptr);
    BillboardQuad* trail = pools.planes[KESTA_PLANE_HOMING_TRAIL][0].get();
    EXPECT_EQ(homing->trailPlanes[0], trail);
    EXPECT_EQ(homing->trailPlanes[1], nullptr);
    EXPECT_EQ(homing->trailPlanes[2], nullptr);
    pools.live.add(bullet);
    for (int update = 1; update <= 40; ++update) pools.live.updateAll();
    EXPECT_EQ(trail->material.diffuse.a, 1.0f);
    homing->draw();
    ASSERT_EQ(pools.drawList.count(), 1);
    EXPECT_EQ(pools.drawList.at(0), trail);
    EXPECT_EQ(homing->roll, -10);  // spinning right
    pools.drawList.clear();
    while (pools.listed() != 0) pools.live.updateAll();
    EXPECT_EQ(trail->inUse, 0);
    EXPECT_EQ(homing->trailPlanes[0], nullptr);
}
