// How long each bullet kind is listed, with its planes and without: a
// bullet whose plane ran out flies and hits as long, and draws nothing.
#include <gtest/gtest.h>

#include <vector>

#include "characters/common/bullet_life.h"
#include "characters/common/orbit_bullet_params.h"
#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "dorvia_pools.h"
#include "platform/fake/fake_host.h"

namespace {

struct Case {
    const char* name;
    std::uint32_t kind;
    std::vector<std::uint32_t> planes;  // straight, ring
    int updates;                        // to its removal from the list
    int draws;
    std::size_t messages;               // missing planes reported at init
};

}  // namespace

TEST(DorviaBulletLifeTest, EachKindIsListedForItsWholeLifeAndDrawnOnlyWithAPlane)
{
    const StraightBulletParams shot{0, 1.5f, 0, 0, -0.5f};
    const OrbitBulletParams orbit{0, 4, 3};
    const Case cases[] = {
        {"straight", DORVIA_BULLET_STRAIGHT, {4, 4}, 302, 301, 0},
        {"ring", DORVIA_BULLET_RING, {4, 4}, 602, 601, 0},
        {"straight without a plane", DORVIA_BULLET_STRAIGHT, {0, 4}, 302, 0, 1},
        {"ring without a plane", DORVIA_BULLET_RING, {4, 0}, 602, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::fake::FakeHost host;
        DorviaPools pools(c.planes, {4, 4});
        Bullet* bullet = pools.stock.getBullet(c.kind);
        ASSERT_EQ(bullet->init(c.kind == DORVIA_BULLET_RING ? static_cast<const void*>(&orbit) : &shot), 0);
        ASSERT_EQ(host.win().messageBoxes().size(), c.messages);
        if (c.messages != 0) {
            EXPECT_EQ(host.win().messageBoxes()[0].text, "BulletGraphicStock mem over");
            EXPECT_EQ(bullet->status.graphicKind, GRAPHIC_NONE);
        }
        pools.live.add(bullet);
        const BulletLife life = followUntilDelisted(pools, *bullet);
        EXPECT_EQ(life.updates, c.updates);
        EXPECT_EQ(life.draws, c.draws);
        EXPECT_TRUE(life.hitEveryFrame);
        EXPECT_EQ(bullet->inUse, 0);
        EXPECT_EQ(bullet->plane(), nullptr);
        EXPECT_EQ(pools.planesInUse(DORVIA_PLANE_STRAIGHT) + pools.planesInUse(DORVIA_PLANE_RING), 0u);
        EXPECT_EQ(host.win().messageBoxes().size(), c.messages) << "nothing more is reported";
    }
}
