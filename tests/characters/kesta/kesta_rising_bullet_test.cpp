// Both rising bullets: they wait their delay on the spot, then rise.
#include "characters/kesta/kesta_rising_bullet.h"

#include <gtest/gtest.h>

#include "characters/kesta/kesta_rising_bullet2.h"
#include "kesta_pools.h"
#include "platform/fake/fake_host.h"

namespace {

template <class T>
class KestaRisingBulletTest : public ::testing::Test {
protected:
    plat::fake::FakeHost host;
    // Declared after the host, so the pools are built while it exists and destroyed before it.
    KestaPools pools;
};

// Declared without a body: a class added to RisingKinds needs its own specialisation below before
// the test can build.
template <class T>
constexpr std::uint32_t kindOf();
template <>
constexpr std::uint32_t kindOf<KestaRisingBullet>()
{
    return KESTA_BULLET_RISING;
}
template <>
constexpr std::uint32_t kindOf<KestaRisingBullet2>()
{
    return KESTA_BULLET_RISING2;
}

using RisingKinds = ::testing::Types<KestaRisingBullet, KestaRisingBullet2>;
TYPED_TEST_SUITE(KestaRisingBulletTest, RisingKinds);

}  // namespace

TYPED_TEST(KestaRisingBulletTest, StandsHittableThroughItsDelayThenRisesUntilItsThreeHundredAndSeventhUpdate)
{
    // The fixture depends on the type parameter, so its members are found only through this.
    KestaPools& pools = this->pools;
    Bullet* bullet = pools.stock.getBullet(kindOf<TypeParam>());
    // The stock hands out a base pointer; the cast shows that this kind really holds the class
    // under test.
    ASSERT_NE(dynamic_cast<TypeParam*>(bullet), nullptr);
    const RisingBulletParams start{2, 1, 3, 0.25f, 5};
    ASSERT_EQ(bullet->init(&start), 0);
    pools.live.add(bullet);
    EXPECT_EQ(bullet->plane(), pools.planes[KESTA_PLANE_SHOT][0].get());
    EXPECT_EQ(bullet->damage(), 200);
    EXPECT_EQ(bullet->stagger, 100);
    EXPECT_FLOAT_EQ(bullet->knockback, 0.5f);

    for (int update = 1; update <= 5; ++update) {
        pools.live.updateAll();
        EXPECT_FLOAT_EQ(bullet->status.y, 1) << update;
        EXPECT_TRUE(bullet->hitTest(2.5f, 0, 3, 0.5f, 1.5f)) << update;
    }
    pools.live.updateAll();
    EXPECT_FLOAT_EQ(bullet->status.y, 1.25f);
    EXPECT_FLOAT_EQ(bullet->status.x, 2);
    EXPECT_FLOAT_EQ(bullet->status.z, 3);
    // Update 6 above was the first rise. 307 updates less the 5 waited leave 302 rises of 0.25,
    // from 1 up to 76.5; the limit of 400 stops a bullet that never ends from hanging the test.
    int update = 6;
    while (pools.listed() != 0 && update < 400) {
        ++update;
        pools.live.updateAll();
    }
    EXPECT_EQ(update, 307);
    EXPECT_FLOAT_EQ(bullet->status.y, 1 + 302 * 0.25f);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_SHOT), 0u);
}
