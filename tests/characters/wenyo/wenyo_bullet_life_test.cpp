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
        const void* params = c.kind == WENYO_BULLET_ORBIT ? static_cast<const void*>(&orbit) : &shot;
        ASSERT_NO_FATAL_FAILURE(expectWholeLife(host, pools, c.kind, params, {302, c.draws, c.messages}));
    }
}
