/*
 * Checks the matrix, quaternion and vector functions against results worked out by hand. They
 * share one convention: vectors are rows, so the left matrix of a product acts first, and
 * rotations turn the left-handed way. Most functions write through their first argument and also
 * return it, which lets the tests nest calls; a matrix passed that way is filled before the
 * comparison reads it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/quaternion_math.h"
#include "platform/gfxx/vector_math.h"

using namespace plat::gfxx;

namespace {

constexpr float HALF_PI = 1.5707963f;

void expectNear(const Matrix& a, const Matrix& b, float tolerance = 1e-5f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], tolerance) << r << "," << c;
}

// Returns a copy, since the pointer that comes back refers to the local `out`. The transform
// divides by w, which the projection tests rely on.
Vector3 transformed(const Vector3& p, const Matrix& m)
{
    Vector3 out;
    return *vec3TransformCoord(&out, &p, &m);
}

void expectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(MatrixMath, InverseUndoesAGeneralMatrixAndRefusesASingularOne)
{
    Matrix rotation, scale, move, m;
    matrixRotationX(&rotation, 0.7f);
    matrixScaling(&scale, 2.0f, 3.0f, 0.5f);
    matrixTranslation(&move, 1.0f, -2.0f, 5.0f);
    matrixMultiply(&m, &scale, &rotation);
    // The output is also the left input here, so the multiplication must not overwrite elements it
    // still has to read.
    matrixMultiply(&m, &m, &move);
    // With a last column other than 0, 0, 0, 1, an inverse that only handles rotation, scale and
    // translation would fail.
    m.m[0][3] = 0.1f;  // not affine either
    Matrix inverse, product;
    float determinant = 0.0f;
    ASSERT_EQ(matrixInverse(&inverse, &determinant, &m), &inverse);
    EXPECT_NE(determinant, 0.0f);
    expectNear(*matrixMultiply(&product, &m, &inverse), Matrix::identity());

    Matrix singular;
    matrixScaling(&singular, 1.0f, 0.0f, 1.0f);
    Matrix untouched = Matrix::identity();
    // A zero scale in y makes the determinant zero. The call then returns null and leaves its
    // output alone, and the determinant pointer may be null.
    EXPECT_EQ(matrixInverse(&untouched, nullptr, &singular), nullptr);
    EXPECT_EQ(untouched, Matrix::identity());
}

TEST(MatrixMath, RowVectorsApplyTheLeftMatrixFirst)
{
    Matrix scale, move, both;
    matrixScaling(&scale, 2.0f, 2.0f, 2.0f);
    matrixTranslation(&move, 10.0f, 0.0f, 0.0f);
    matrixMultiply(&both, &scale, &move);
    // Scaling first gives 1 * 2 + 10 = 12 in x; moving first would give (1 + 10) * 2 = 22.
    expectNear(transformed({1.0f, 1.0f, 1.0f}, both), {12.0f, 2.0f, 2.0f});
}

TEST(MatrixMath, RotationsTurnLeftHanded)
{
    Matrix m;
    // A quarter turn about y carries +z to +x and +x to -z.
    expectNear(transformed({0.0f, 0.0f, 1.0f}, *matrixRotationY(&m, HALF_PI)), {1.0f, 0.0f, 0.0f});
    expectNear(transformed({1.0f, 0.0f, 0.0f}, m), {0.0f, 0.0f, -1.0f});
    expectNear(transformed({0.0f, 1.0f, 0.0f}, *matrixRotationX(&m, HALF_PI)), {0.0f, 0.0f, 1.0f});
    expectNear(transformed({1.0f, 0.0f, 0.0f}, *matrixRotationZ(&m, HALF_PI)), {0.0f, 1.0f, 0.0f});
}

TEST(MatrixMath, LookAtPutsTheEyeAtTheOriginLookingDownZ)
{
    const Vector3 eye{0.0f, 10.0f, -20.0f}, at{0.0f, 0.0f, 5.0f}, up{0.0f, 1.0f, 0.0f};
    Matrix view;
    matrixLookAtLH(&view, &eye, &at, &up);
    expectNear(transformed(eye, view), {0.0f, 0.0f, 0.0f});
    // From the eye to the target is 10 down and 25 forward, so the target lands on the z axis at
    // the root of 725, about 26.9.
    const float distance = std::sqrt(100.0f + 625.0f);
    expectNear(transformed(at, view), {0.0f, 0.0f, distance});
    // Right of the eye stays right.
    EXPECT_GT(transformed({5.0f, 10.0f, -20.0f}, view).x, 0.0f);
}

TEST(MatrixMath, ProjectionMapsNearAndFarToDepthZeroAndOne)
{
    Matrix p;
    matrixProjectionFovLH(&p, 0.9308422f, 800.0f / 600.0f, 2.0f, 1536.0f);
    EXPECT_NEAR(transformed({0.0f, 0.0f, 2.0f}, p).z, 0.0f, 1e-6f);
    EXPECT_NEAR(transformed({0.0f, 0.0f, 1536.0f}, p).z, 1.0f, 1e-6f);
    // The angle spans the full height, so at depth 100 the upper edge lies at 100 * tan(half the
    // angle), about 50.2, and maps to y = 1. The right edge is 4/3 as far out, by the aspect
    // ratio.
    const float top = 100.0f * std::tan(0.9308422f / 2.0f);
    EXPECT_NEAR(transformed({0.0f, top, 100.0f}, p).y, 1.0f, 1e-5f);
    EXPECT_NEAR(transformed({top * 4.0f / 3.0f, 0.0f, 100.0f}, p).x, 1.0f, 1e-5f);
}

TEST(MatrixMath, Transformation2DScalesAndTurnsAboutItsCentresThenMoves)
{
    const Vector2 centre{10.0f, 5.0f}, scale{2.0f, 3.0f}, position{100.0f, 100.0f};
    Matrix m;
    matrixTransformation2D(&m, &centre, 0.0f, &scale, &centre, HALF_PI, &position);
    expectNear(transformed({10.0f, 5.0f, 0.0f}, m), {110.0f, 105.0f, 0.0f});
    // Relative to the centre the origin is (-10, -5), scaled (-20, -15), turned (15, -20). Adding
    // the centre gives (25, -15), and the move gives (125, 85).
    expectNear(transformed({0.0f, 0.0f, 0.0f}, m), {125.0f, 85.0f, 0.0f});
    // Without parts it is the identity.
    matrixTransformation2D(&m, nullptr, 0.0f, nullptr, nullptr, 0.0f, nullptr);
    expectNear(m, Matrix::identity());
}

TEST(QuaternionMath, TheProductTurnsByTheFirstThenTheSecond)
{
    const Vector3 x{1.0f, 0.0f, 0.0f}, y{0.0f, 3.0f, 0.0f};  // the axis need not be a unit
    Quaternion aboutX, aboutY, both;
    quaternionRotationAxis(&aboutX, &x, HALF_PI);
    quaternionRotationAxis(&aboutY, &y, 0.4f);
    quaternionMultiply(&both, &aboutX, &aboutY);

    Matrix mx, my, expected, fromProduct;
    matrixRotationX(&mx, HALF_PI);
    matrixRotationY(&my, 0.4f);
    matrixMultiply(&expected, &mx, &my);
    // Matrices are compared rather than quaternions because q and -q stand for the same rotation.
    expectNear(*matrixRotationQuaternion(&fromProduct, &both), expected);
    matrixRotationQuaternion(&fromProduct, &aboutY);
    expectNear(fromProduct, my);

    Quaternion unit;
    const Quaternion scaled{0.0f, 0.0f, 3.0f, 4.0f};
    quaternionNormalize(&unit, &scaled);
    EXPECT_FLOAT_EQ(unit.z, 0.6f);
    EXPECT_FLOAT_EQ(unit.w, 0.8f);
}

TEST(VectorMath, NormaliseAndTransform)
{
    Vector3 v{3.0f, 0.0f, 4.0f};
    vec3Normalize(&v, &v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
    const Vector3 zero{};
    // A zero vector has no direction; the result is zero instead of a division by zero.
    EXPECT_EQ(*vec3Normalize(&v, &zero), zero);

    Matrix move;
    matrixTranslation(&move, 1.0f, 2.0f, 3.0f);
    Vector3 n;
    const Vector3 up{0.0f, 1.0f, 0.0f};
    EXPECT_EQ(*vec3TransformNormal(&n, &up, &move), up);  // directions do not move
    Matrix projection;
    matrixProjectionFovLH(&projection, HALF_PI, 1.0f, 1.0f, 100.0f);
    // A 90 degree view at depth 50 reaches x = 50, hence 1. Depth is 100/99 * (50 - 1) / 50, about
    // 0.99.
    expectNear(transformed({50.0f, 0.0f, 50.0f}, projection), {1.0f, 0.0f, 100.0f * 49.0f / 99.0f / 50.0f});
}
