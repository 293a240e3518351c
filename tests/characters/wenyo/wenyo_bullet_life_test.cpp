// How long each bullet kind is listed, with its planes and without: a
// bullet whose plane ran out flies and hits as long, and draws nothing.
#include <gtest/gtest.h>

#include <vector>

#include "characters/common/bullet_life.h"
#include "characters/common/orbit_bullet_params.h"
#include "characters/wenyo/wenyo_orbit_bullet.h"
#include "characters/wenyo/wenyo_straight_bullet.h"
#include "platform/fake/fake_host.h"
#include "wenyo_pools.h"

namespace {

struct Case {
    const char* name;
    std::uint32_t kind;
    std::vector<std::uint32_t> planes;  // straight, orbit
    int draws;
    std::size_t messages;  // missing planes reported at init
};

}  // namespace

// Both kinds end on the update that finds their count above 300: listed
// for 302 updates, drawn after 301 of them.
TEST(WenyoBulletLifeTest, EachKindIsListedForItsWholeLifeAndDrawnOnlyWithAPlane)
{
    const StraightBulletParams shot{0, 1.5f, 0, 0, -0.5f};
    const OrbitBulletParams orbit{0, 2, 3};
    const Case cases[] = {
        {"straight", WENYO_BULLET_STRAIGHT, {4, 4}, 301, 0},
        {"orbit", WENYO_BULLET_ORBIT, {4, 4}, 301, 0},
        {"straight without a plane", WENYO_BULLET_STRAIGHT, {0, 4}, 0, 1},
        {"orbit without a plane", WENYO_BULLET_ORBIT, {4, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::fake::FakeHost host;
        WenyoPools pools(c.planes, {4, 4});
        pools.owner = {2, 0, -1, 0};
        Bullet* bullet = pools.stock.getBullet(c.kind);
        ASSERT_EQ(bullet->init(c.kind == WENYO_BULLET_ORBIT ? static_cast<const void*>(&orbit) : &shot), 0);
        ASSERT_EQ(host.win().messageBoxes().size(), c.messages);
        if (c.messages != 0) {
            EXPECT_EQ(host.win().messageBoxes()[0].text, "BulletGraphicStock mem over");
            EXPECT_EQ(bullet->status.graphicKind, GRAPHIC_NONE);
        }
        pools.live.add(bullet);
        const BulletLife life = followUntilDelisted(pools, *bullet);
        EXPECT_EQ(life.updates, 302);
        EXPECT_EQ(life.draws, c.draws);
        EXPECT_TRUE(life.hitEveryFrame);
        EXPECT_EQ(bullet->inUse, 0);
        EXPECT_EQ(bullet->plane(), nullptr);
        EXPECT_EQ(pools.planesInUse(WENYO_PLANE_STRAIGHT) + pools.planesInUse(WENYO_PLANE_ORBIT), 0u);
        EXPECT_EQ(host.win().messageBoxes().size(), c.messages) << "nothing more is reported";
    }
}
