/*
 * Pins the numeric behaviour of the angle helpers, including rounding that a tidier formula would
 * change. Exact comparisons mark results that must match to the bit, and tolerances mark those
 * that pass through trigonometry or inexact constants. The tests also fix the argument order and
 * the axis conventions, which differ between bearings and polar offsets.
 */
#include "media/util/angle_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(AngleFunctions, FloatPiIsOneStepBelowTheNearestFloat)
{
    EXPECT_EQ(PI_F, std::nextafter(static_cast<float>(M_PI), 0.0f));
    EXPECT_EQ(degToRadF(180.0f), PI_F);
}

TEST(AngleFunctions, RadiansOfTrueFloatPiAreSlightlyOver180Degrees)
{
    const float degrees = radToDegF(3.1415927f);
    EXPECT_GT(degrees, 180.0f);
    // Floats near 180 lie about 0.0000153 apart, so this tolerance accepts the next float above
    // 180 but not 180 itself.
    EXPECT_NEAR(degrees, 180.0000137f, 0.000005f);
    // A bearing along the negative first axis shows the same excess.
    EXPECT_EQ(angleDeg(0.0f, -1.0f, 0.0f, 0.0f), degrees);
    EXPECT_NEAR(angleDeg(0.0f, -1.0f, 0.0f, 0.0f) - 180.0f, 0.0000137f, 0.000005f);
}

TEST(AngleFunctions, DoubleConversionUsesTheDoubleConstants)
{
    EXPECT_DOUBLE_EQ(degToRad(180.0), (3.141592653589793 * 180.0) * 0.005555555555555556);
    EXPECT_NEAR(degToRad(90.0), M_PI / 2, 1e-15);
}

TEST(AngleFunctions, BearingsAlongTheAxes)
{
    // Zero degrees points along the second axis and 90 along the first; two equal points give 0.
    EXPECT_NEAR(angleDeg(1.0f, 0.0f, 0.0f, 0.0f), 90.0f, 0.00001f);
    EXPECT_EQ(angleDeg(0.0f, 1.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(angleDeg(3.0f, 4.0f, 3.0f, 4.0f), 0.0f);
    EXPECT_NEAR(angleDeg(-1.0f, 0.0f, 0.0f, 0.0f), -90.0f, 0.00001f);
    // Toward point one from point two, not the other way round.
    EXPECT_NEAR(angleDeg(5.0f, 5.0f, 4.0f, 4.0f), 45.0f, 0.00001f);
}

TEST(AngleFunctions, DistancesTakeCoordinatePairs)
{
    // Arguments go axis by axis: 0 to 3, then 0 to 4, giving 5. Read as the points (0, 3) and (0,
    // 4), the result would be 1.
    EXPECT_DOUBLE_EQ(distance2D(0, 3, 0, 4), 5.0);
    EXPECT_DOUBLE_EQ(distance3D(1, 1, 2, 2, 3, 3), 0.0);
    EXPECT_DOUBLE_EQ(distance3D(0, 1, 0, 2, 0, 2), 3.0);
}

TEST(AngleFunctions, PolarOffsetsPutCosineFirst)
{
    float first = 0, second = 0;
    // Here zero degrees moves along the first axis, 10 + 5 = 15, so an angle from angleDeg cannot
    // be passed on unchanged.
    polarOffsetF(10.0f, 20.0f, 0.0f, 5.0f, &first, &second);
    EXPECT_EQ(first, 15.0f);
    EXPECT_EQ(second, 20.0f);
    polarOffsetF(10.0f, 20.0f, 90.0f, 5.0f, &first, &second);
    EXPECT_NEAR(first, 10.0f, 1e-5f);
    EXPECT_NEAR(second, 25.0f, 1e-5f);

    double a = 0, b = 0;
    polarOffset(1.0, 2.0, 180.0, 2.0, &a, &b);
    EXPECT_NEAR(a, -1.0, 1e-12);
    EXPECT_NEAR(b, 2.0, 1e-12);
}

TEST(AngleFunctions, PolarOffsetMayWriteOverItsInputs)
{
    float x = 1.0f, z = 2.0f;
    polarOffsetF(x, z, 0.0f, 3.0f, &x, &z);
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(z, 2.0f);
    double dx = 1.0, dz = 2.0;
    polarOffset(dx, dz, 90.0, 3.0, &dx, &dz);
    EXPECT_NEAR(dx, 1.0, 1e-12);
    EXPECT_NEAR(dz, 5.0, 1e-12);
}

TEST(AngleFunctions, NegateKeepsZeroPositiveAndTurnsInfinityIntoNaN)
{
    EXPECT_EQ(negate(2.5f), -2.5f);
    EXPECT_EQ(negate(-7.0f), 7.0f);
    // A plain unary minus would fail these checks: it turns 0 into negative zero and infinity into
    // the opposite infinity.
    EXPECT_FALSE(std::signbit(negate(0.0f)));
    EXPECT_FALSE(std::signbit(negate(-0.0f)));
    EXPECT_TRUE(std::isnan(negate(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(negate(-std::numeric_limits<float>::infinity())));
}
