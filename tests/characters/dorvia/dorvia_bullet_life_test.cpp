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
    ExpectedLife life;
};

}  // namespace

TEST(DorviaBulletLifeTest, EachKindIsListedForItsWholeLifeAndDrawnOnlyWithAPlane)
{
    const StraightBulletParams shot{0, 1.5f, 0, 0, -0.5f};
    const OrbitBulletParams orbit{0, 4, 3};
    const Case cases[] = {
        {"straight", DORVIA_BULLET_STRAIGHT, {4, 4}, {302, 301, 0}},
        {"ring", DORVIA_BULLET_RING, {4, 4}, {602, 601, 0}},
        {"straight without a plane", DORVIA_BULLET_STRAIGHT, {0, 4}, {302, 0, 1}},
        {"ring without a plane", DORVIA_BULLET_RING, {4, 0}, {602, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::fake::FakeHost host;
        DorviaPools pools(c.planes, {4, 4});
        const void* params = c.kind == DORVIA_BULLET_RING ? static_cast<const void*>(&orbit) : &shot;
        ASSERT_NO_FATAL_FAILURE(expectWholeLife(host, pools, c.kind, params, c.life));
    }
}
