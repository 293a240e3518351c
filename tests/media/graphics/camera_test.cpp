/*
 * Checks the camera against a fake device: the matrices it computes, the calls it makes and the
 * codes it returns when it has no device. Each test sets up its own camera through calls such as
 * setLookAt, setProjection and setViewport. It then compares the camera's public matrices with
 * expected values, with the state the device holds, or with the call log of the fake host.
 */
#include "media/graphics/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_graphics.h"

using namespace plat::gfx;

namespace {

// The tolerance is absolute, which suits rotation entries between -1 and 1. On a failure the
// streamed row and column name the entry that is off.
void expectNear(const Matrix& actual, const Matrix& expected)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-6f) << r << "," << c;
}

Matrix diagonal(float a, float b, float c)
{
    Matrix m = Matrix::identity();
    m.m[0][0] = a;
    m.m[1][1] = b;
    m.m[2][2] = c;
    return m;
}

using CameraTest = FakeGraphicsTest;

}  // namespace

TEST_F(CameraTest, TheBillboardFacesTheEyeForBothExamples)
{
    struct Case {
        float eyeZ;
        Matrix billboard;
    };
    // From behind the look-at point the quad must make a half-turn about y.
    const Case cases[] = {{10.0f, Matrix::identity()}, {-10.0f, diagonal(-1.0f, 1.0f, -1.0f)}};
    for (const Case& c : cases) {
        // Adds the eye's z to failure messages, since expectNear reports only a row and a column.
        SCOPED_TRACE(c.eyeZ);
        Camera camera(device());
        camera.setLookAt(0.0f, 0.0f, c.eyeZ, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
        Matrix out;
        EXPECT_EQ(camera.getBillboardMatrix(&out), &out);
        expectNear(out, c.billboard);
    }
}

TEST_F(CameraTest, TheBillboardTurnsLocalZTowardTheEyeFromAnySide)
{
    Camera camera(device());
    camera.setLookAt(3.0f, 4.0f, -2.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    Matrix b;
    camera.getBillboardMatrix(&b);
    // The eye minus the look-at point is (2, 3, -3), of length sqrt(22), about 4.69. Row 2, the
    // image of local z, must therefore be about (0.426, 0.640, -0.640).
    const float length = std::sqrt(4.0f + 9.0f + 9.0f);
    EXPECT_NEAR(b.m[2][0], 2.0f / length, 1e-6f);
    EXPECT_NEAR(b.m[2][1], 3.0f / length, 1e-6f);
    EXPECT_NEAR(b.m[2][2], -3.0f / length, 1e-6f);
    // The translation row must stay zero: the billboard is a pure rotation, so a caller can
    // multiply its own scale and translation after it.
    EXPECT_NEAR(b.m[3][0] * b.m[3][0] + b.m[3][1] * b.m[3][1] + b.m[3][2] * b.m[3][2], 0.0f, 1e-12f);
}

TEST_F(CameraTest, LookAtSendsTheViewAndKeepsTheEye)
{
    Camera camera(device());
    EXPECT_EQ(camera.setLookAt(0.0f, 5.0f, -10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f), D3D_OK);
    EXPECT_EQ(camera.getEye(), (Vector3{0.0f, 5.0f, -10.0f}));
    ASSERT_EQ(calls("SetTransform").size(), 1u);
    EXPECT_EQ(intArg(calls("SetTransform")[0], 0), D3DTS_VIEW);
    EXPECT_EQ(device()->state().view, camera.view);
    // The view carries the eye to the origin.
    const Vector3 eye{0.0f, 5.0f, -10.0f};
    // Vectors are rows here, so view-space z is the dot product of (eye, 1) with column 2, and row
    // 3 holds the translation.
    const float* row = camera.view.m[3];
    EXPECT_NEAR(eye.x * camera.view.m[0][2] + eye.y * camera.view.m[1][2] + eye.z * camera.view.m[2][2] + row[2], 0.0f,
                1e-5f);

    camera.clear();
    EXPECT_EQ(camera.getEye(), (Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(CameraTest, EverySetSendsEvenWhenNothingChanged)
{
    Camera camera(device());
    // The second pass repeats the same values, so the two counts of 2 below fail if an unchanged
    // setting is skipped.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(camera.setViewport(0, 300, 800, 300, 0.0f, 1.0f), D3D_OK);
        EXPECT_EQ(camera.setProjection(0.9308422f, 800.0f / 300.0f, 2.0f, 1536.0f), D3D_OK);
    }
    EXPECT_EQ(calls("SetViewport").size(), 2u);
    EXPECT_EQ(calls("SetTransform").size(), 2u);
    EXPECT_EQ(device()->state().viewport, (Viewport{0, 300, 800, 300, 0.0f, 1.0f}));
    EXPECT_EQ(device()->state().projection, camera.projection);
    // This entry copies view z into w for the perspective divide. The next one is far / (far -
    // near), 1536 / 1534 with near 2 and far 1536.
    EXPECT_FLOAT_EQ(camera.projection.m[2][3], 1.0f);
    EXPECT_FLOAT_EQ(camera.projection.m[2][2], 1536.0f / 1534.0f);
}

TEST_F(CameraTest, WithoutADeviceNothingIsSent)
{
    Camera camera(nullptr);
    EXPECT_EQ(camera.applyView(), -1);
    EXPECT_EQ(camera.applyProjection(), -1);
    EXPECT_EQ(camera.setViewport(0, 0, 800, 600, 0.0f, 1.0f), -1);
    EXPECT_EQ(camera.init(nullptr), -1);
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(CameraTest, ClearZeroesEverythingButTheBillboard)
{
    Camera camera(device());
    camera.setLookAt(0.0f, 0.0f, -10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    camera.setProjection(1.0f, 1.0f, 1.0f, 10.0f);
    // The viewport gets non-zero values first, so that clear() has something to zero.
    camera.setViewportRect(1, 2, 3, 4, 0.0f, 1.0f);
    camera.clear();
    EXPECT_EQ(camera.device, nullptr);
    EXPECT_EQ(camera.view, Matrix{});
    EXPECT_EQ(camera.projection, Matrix{});
    EXPECT_EQ(camera.viewport, Viewport{});
    // Still the half-turn that the look-at from z = -10 produced, so a stale billboard outlives
    // clear() until the next look-at.
    expectNear(camera.billboard, diagonal(-1.0f, 1.0f, -1.0f));
}
