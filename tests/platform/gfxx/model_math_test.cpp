/*
 * Builds matrices from scale, rotation and translation, takes them apart again and compares the
 * results. The local `transform` multiplies a row vector by hand, so the expected directions do
 * not depend on the library's own vector transform. It leaves out the divide by w, which these
 * matrices do not need.
 */
#include "platform/gfxx/model_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfxx/matrix_math.h"

using namespace plat::gfxx;

namespace {

Vector3 transform(const Vector3& v, const Matrix& m)
{
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0],
            v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2]};
}

Quaternion aboutAxis(Vector3 axis, float degrees)
{
    // A quaternion holds half the angle, so degrees are multiplied by pi / 360; 90 degrees gives
    // pi / 4. The axis must have unit length.
    const float half = degrees * 3.14159265f / 360.0f;
    return {axis.x * std::sin(half), axis.y * std::sin(half), axis.z * std::sin(half), std::cos(half)};
}

Matrix rotation(const Quaternion& q)
{
    Matrix m;
    return *matrixRotationQuaternion(&m, &q);
}

void expectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

}  // namespace

TEST(ModelMath, RotationsTurnRowVectorsTheLeftHandedWay)
{
    // A quarter turn about +y takes +x to -z, about +x takes +y to +z, about
    // +z takes +x to +y.
    expectNear(transform({1, 0, 0}, rotation(aboutAxis({0, 1, 0}, 90))), {0, 0, -1});
    expectNear(transform({0, 1, 0}, rotation(aboutAxis({1, 0, 0}, 90))), {0, 0, 1});
    expectNear(transform({1, 0, 0}, rotation(aboutAxis({0, 0, 1}, 90))), {0, 1, 0});
}

TEST(ModelMath, TransformationScalesThenRotatesThenTranslates)
{
    const Matrix m = transformationMatrix({2, 1, 1}, aboutAxis({0, 1, 0}, 90), {0, 5, 0});
    // Scaling gives (2, 0, 0), the quarter turn about y carries that to (0, 0, -2), and the move
    // adds 5 in y.
    expectNear(transform({1, 0, 0}, m), {0, 5, -2});
    Matrix scale, turn = rotation(aboutAxis({0, 1, 0}, 90)), move, composed;
    matrixScaling(&scale, 2, 1, 1);
    matrixTranslation(&move, 0, 5, 0);
    matrixMultiply(&composed, &scale, &turn);
    matrixMultiply(&composed, &composed, &move);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(m.m[r][c], composed.m[r][c], 1e-6f);
    }
}

TEST(ModelMath, DecomposeUndoesTransformationIncludingAMirror)
{
    struct Case {
        Vector3 scale;
        Quaternion rotation;
        Vector3 translation;
    };
    // The mirror case expects the negative scale back on x: a mirror on another axis with a
    // different rotation could give the same matrix. At 179 degrees w is nearly zero, which is
    // hard on a method that divides by it.
    const Case cases[] = {
        {{1, 1, 1}, Quaternion{}, {0, 0, 0}},
        {{2, 3, 0.5f}, aboutAxis({0, 1, 0}, 130), {1, -2, 3}},
        {{-1, 1, 1}, aboutAxis({0.6f, 0, 0.8f}, 200), {0, 4, 0}},
        {{1, 1, 1}, aboutAxis({1, 0, 0}, 179), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Matrix m = transformationMatrix(c.scale, c.rotation, c.translation);
        Vector3 s, t;
        Quaternion q;
        decompose(m, &s, &q, &t);
        expectNear(s, c.scale);
        expectNear(t, c.translation);
        // The rotation is judged by rebuilding the matrix, because `decompose` may return -q for
        // q. At 200 degrees, for example, the quaternion passed in has a negative w.
        const Matrix again = transformationMatrix(s, q, t);
        for (int r = 0; r < 4; ++r) {
            for (int col = 0; col < 4; ++col) EXPECT_NEAR(again.m[r][col], m.m[r][col], 1e-5f);
        }
    }
}
