// Rings: the scale lagging the counter and the end at the 16th update.
#include "battle/effects/ring_effect.h"

#include <gtest/gtest.h>

#include "battle/billboard_quad.h"
#include "effect_fixture.h"

// Follows one ring through its fifteen visible updates and the sixteenth that ends it, with the
// scale set from the counter's value before each update.
TEST_F(EffectTest, ARingIsFirstSeenAtScaleZeroGrowsToFourteenAndEndsAtItsSixteenthUpdate)
{
    RingEffect ring;
    BillboardQuad quad;
    bindQuads(ring, &quad, 1);
    // A leftover scale, as on a reused ring, which start must reset to 0.
    ring.scale = 9;
    EXPECT_EQ(ring.start(1, 2, 3), 0);
    EXPECT_EQ(ring.active, 1);
    EXPECT_EQ(ring.counter, 0u);
    EXPECT_EQ(ring.scale, 0.0f);
    for (std::uint32_t n = 1; n <= RING_LIFETIME; ++n) {
        ring.update();
        EXPECT_EQ(ring.counter, n);
        // The first update leaves the scale at 0.
        EXPECT_EQ(ring.scale, static_cast<float>(n - 1)) << "after update " << n;
        EXPECT_EQ(ring.active, 1);
    }
    ring.draw();
    ASSERT_EQ(drawList.count(), 1);
    EXPECT_EQ(drawList.at(0), &quad);
    EXPECT_EQ(quad.position, (plat::gfx::Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(quad.scale.m[0][0], 14.0f);
    ring.update();
    EXPECT_EQ(ring.active, 0);
    EXPECT_EQ(ring.scale, 14.0f);
}
