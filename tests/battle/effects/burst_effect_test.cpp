// Bursts: the drift rate drawn from the shared random sequence, the sparks'
// flight and fade, and what a draw queues.
#include "battle/effects/burst_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/billboard_quad.h"
#include "battle/effects/ring_effect.h"
#include "battle/effects/thunder_effect.h"
#include "effect_fixture.h"
#include "platform/crt/rand.h"

namespace {

// Checks a burst from its start to its end against closed formulas worked out here. A start draws
// the drift rate from the process-wide random sequence, updates move and fade the ten sparks, and
// a draw copies their state into quads put on the draw list. Because the sequence is shared, each
// test that needs a known rate seeds it before calling start.
constexpr float PI = 3.14159265f;
// Rising, level and falling sparks.
constexpr int DRIFT[BURST_SPARK_COUNT] = {1, 0, -1, 0, 0, -1, 1, 1, 0, -1};

class BurstEffectTest : public EffectTest {
protected:
    // The burst writes into these quads when drawn, so the tests read positions, scales and
    // opacities straight from the array.
    BurstEffectTest() { bindQuads(burst, quads, BURST_SPARK_COUNT); }
    BurstEffect burst;
    BillboardQuad quads[BURST_SPARK_COUNT];
};

}  // namespace

TEST_F(BurstEffectTest, EachStartTakesTheNextNumberOfTheSharedSequenceAndNothingElseDoes)
{
    // The run-time's sequence from seed 1 begins 41, 18467, 6334, 26500.
    plat::crt::srand(1);
    BurstEffect second, third;
    RingEffect ring;
    ThunderEffect thunder;
    burst.start(0, 0, 0);
    ring.start(0, 0, 0);
    thunder.start(0, 0, 0);
    second.start(0, 0, 0);
    second.update();
    second.draw();
    third.start(0, 0, 0);
    EXPECT_FLOAT_EQ(burst.rate, 0.2f);    // 41 mod 31 = 10
    EXPECT_FLOAT_EQ(second.rate, 0.32f);  // 18467 mod 31 = 22
    EXPECT_FLOAT_EQ(third.rate, 0.2f);    // 6334 mod 31 = 10
    EXPECT_EQ(plat::crt::rand(), 26500);

    // The rate spans 0.1 to 0.4 in hundredths.
    plat::crt::srand(7);
    // Both begin outside the range of rates, so the first start already replaces them.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        burst.start(0, 0, 0);
        lowest = std::fmin(lowest, burst.rate);
        highest = std::fmax(highest, burst.rate);
    }
    EXPECT_FLOAT_EQ(lowest, 0.1f);
    EXPECT_FLOAT_EQ(highest, 0.4f);
}

TEST_F(BurstEffectTest, SparksFlyOutInAStarDriftByTheRateAndFadeOverTheirLastTenUpdates)
{
    plat::crt::srand(1);
    burst.start(1, 2, 3);
    EXPECT_EQ(burst.active, 1);
    EXPECT_FLOAT_EQ(burst.scale, 0.5f);
    const float rate = burst.rate;
    for (int i = 0; i < BURST_SPARK_COUNT; ++i) {
        EXPECT_EQ(burst.sparkX[i], 1.0f);
        EXPECT_EQ(burst.sparkY[i], 2.0f);
        EXPECT_EQ(burst.sparkZ[i], 3.0f);
    }
    int updates = 0;
    // One burst runs through all the checkpoints. 20 and 21 lie on either side of the start of the
    // fade, and 30 is the last update that leaves the burst active.
    for (const int n : {1, 2, 20, 21, 25, 30}) {
        while (updates < n) {
            EXPECT_EQ(burst.update(), 0);
            ++updates;
        }
        ASSERT_EQ(burst.counter, static_cast<std::uint32_t>(n));
        EXPECT_EQ(burst.active, 1);
        const float r = static_cast<float>(n) / 3.0f;
        for (int i = 0; i < BURST_SPARK_COUNT; ++i) {
            // Sparks stand 36 degrees apart, with spark 0 straight along +z. After 30 updates the
            // radius is 30 / 3 = 10, so spark 0 has gone from z = 3 to z = 13.
            const float a = 36.0f * static_cast<float>(i) * PI / 180.0f;
            EXPECT_NEAR(burst.sparkX[i], 1.0f + r * std::sin(a), 1e-4f) << "spark " << i << " after " << n;
            EXPECT_NEAR(burst.sparkZ[i], 3.0f + r * std::cos(a), 1e-4f) << "spark " << i << " after " << n;
            EXPECT_NEAR(burst.sparkY[i], 2.0f + static_cast<float>(DRIFT[i] * n) * rate, 1e-4f)
                << "spark " << i << " after " << n;
            // Opacity stays at 1 through update 20, then loses 0.1 per update: 0.9 after 21, 0.5
            // after 25.
            EXPECT_NEAR(burst.alphas[i], n > 20 ? 1.0f - 0.1f * static_cast<float>(n - 20) : 1.0f, 1e-5f);
        }
    }
    EXPECT_NEAR(burst.alphas[0], 0.0f, 1e-5f);
    // The 31st update ends it and moves nothing.
    const float lastX = burst.sparkX[3];
    burst.update();
    EXPECT_EQ(burst.active, 0);
    EXPECT_EQ(burst.counter, BURST_LIFETIME);
    EXPECT_EQ(burst.sparkX[3], lastX);
}

TEST_F(BurstEffectTest, ADrawQueuesEverySparkWhereItIsWithHalfScaleAndItsOpacity)
{
    burst.start(1, 2, 3);
    // Drawn before its first update, every spark sits on the hit point.
    burst.draw();
    ASSERT_EQ(drawList.count(), BURST_SPARK_COUNT);
    for (const BillboardQuad& quad : quads) EXPECT_EQ(quad.position, (plat::gfx::Vector3{1, 2, 3}));
    // Emptied so that the next count covers the second draw alone.
    drawList.clear();

    // 25 updates are five into the fade, hence the opacity of 0.5 expected below.
    for (int n = 0; n < 25; ++n) burst.update();
    burst.draw();
    ASSERT_EQ(drawList.count(), BURST_SPARK_COUNT);
    for (int i = 0; i < BURST_SPARK_COUNT; ++i) {
        EXPECT_EQ(quads[i].position, (plat::gfx::Vector3{burst.sparkX[i], burst.sparkY[i], burst.sparkZ[i]}));
        EXPECT_FLOAT_EQ(quads[i].scale.m[0][0], 0.5f);
        EXPECT_FLOAT_EQ(quads[i].scale.m[1][1], 0.5f);
        // Only the alpha fades; the colour channels stay at 255.
        EXPECT_EQ(quads[i].material.diffuse, (plat::gfx::ColorValue{255, 255, 255, burst.alphas[i]}));
    }
    EXPECT_NEAR(quads[0].material.diffuse.a, 0.5f, 1e-5f);

    // A burst the stock could not give quads draws nothing.
    BurstEffect bare;
    bare.start(0, 0, 0);
    drawList.clear();
    EXPECT_EQ(bare.draw(), 0);
    EXPECT_EQ(drawList.count(), 0);
}
