// The transform and camera distance every 3D object has.
#include "media/graphics/object3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_graphics.h"
#include "media/graphics/camera.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/vector_math.h"

using plat::gfx::Matrix;
using plat::gfx::Vector3;

namespace {

// Transforms p as a point, with w taken as 1, so the matrix's translation counts as well as its
// turn and scale.
Vector3 moved(const Vector3& p, const Matrix& m)
{
    Vector3 out;
    return *plat::gfxx::vec3TransformCoord(&out, &p, &m);
}

// The tolerance absorbs rounding, since the sine and cosine of a quarter turn do not come out as
// exact 1 and 0.
void expectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

using Object3DTest = FakeGraphicsTest;

}  // namespace

TEST_F(Object3DTest, TheWorldMatrixScalesThenTurnsThenMovesEachPartOnlyWhenEnabled)
{
    struct Case {
        std::uint8_t translation, scale, rotation;
        Vector3 expected;
    };
    // (1, 0, 0) scaled by 2 along x, a quarter turn about +y (x goes to -z),
    // moved up 5.
    const Case cases[] = {
        {1, 1, 1, {0, 5, -2}},
        {1, 0, 1, {0, 5, -1}},
        {1, 1, 0, {2, 5, 0}},
        {0, 1, 1, {0, 0, -2}},
        {0, 0, 0, {1, 0, 0}},
    };
    // One object serves all the cases, and only its part switches change. A part that is off keeps
    // its value: the scale of 2 is missing in the second case and back in the third.
    Object3D object;
    object.setScale(2, 1, 1);
    object.rotateY(90, 1);
    object.setPosition(0, 5, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.translation) << int(c.scale) << int(c.rotation));
        object.setTransformParts(c.translation, c.scale, c.rotation);
        expectNear(moved({1, 0, 0}, object.worldMatrix()), c.expected);
    }
    object.setTransformEnabled(1);
    EXPECT_EQ(object.isRotationEnabled(), 1);
    // After the reset the matrix no longer carries the stored position, so the two disagree:
    // identity on one side, (0, 5, 0) on the other.
    object.resetTransform();
    EXPECT_EQ(object.worldMatrix(), Matrix::identity());
    EXPECT_EQ(object.position, (Vector3{0, 5, 0}));  // the position stays
}

TEST_F(Object3DTest, ANewTurnComesAfterTheTurnsAlreadyMade)
{
    Object3D yThenX;
    yThenX.rotateY(90, 1);
    yThenX.rotateX(90, 1);
    Matrix turn;
    // About y: +x to -z; then about the fixed x axis: -z to +y.
    expectNear(moved({1, 0, 0}, *yThenX.getRotationMatrix(&turn)), {0, 1, 0});

    Object3D xThenY;
    xThenY.rotateX(90, 1);
    xThenY.rotateY(90, 1);
    // The turn about x leaves +x alone, then the turn about y takes it to -z. Below, +y goes to +z
    // and then to +x. The other order gave a different result above, so the order of calls
    // matters.
    expectNear(moved({1, 0, 0}, *xThenY.getRotationMatrix(&turn)), {0, 0, -1});
    expectNear(moved({0, 1, 0}, *xThenY.getRotationMatrix(&turn)), {1, 0, 0});
    // The caller's matrix is filled and returned; with none given there is nothing to return.
    EXPECT_EQ(xThenY.getRotationMatrix(nullptr), nullptr);

    Object3D aboutZ;
    aboutZ.rotateZ(90, 1);
    expectNear(moved({1, 0, 0}, *aboutZ.getRotationMatrix(&turn)), {0, 1, 0});
}

TEST_F(Object3DTest, TheCameraDistanceIsTakenFromThePositionWhenAsked)
{
    Object3D object;
    object.setPosition(3, 4, -10);
    // Without a camera the update fails and the distance keeps its starting 0.
    EXPECT_EQ(object.updateCameraDistance(), -1);
    EXPECT_EQ(object.getCameraDistance(), 0.0f);
    EXPECT_EQ(object.setCamera(nullptr), -1);

    Camera camera(device());
    camera.setEye(0, 0, -10);
    ASSERT_EQ(object.setCamera(&camera), 0);
    EXPECT_EQ(object.getCamera(), &camera);
    object.setTranslationEnabled(0);  // drawn at the origin, still 5 away
    ASSERT_EQ(object.updateCameraDistance(), 0);
    // From the eye at (0, 0, -10) to (3, 4, -10) the offset is (3, 4, 0), of length 5. The stored
    // position is used, not the world matrix, which has its translation switched off.
    EXPECT_FLOAT_EQ(object.getCameraDistance(), 5.0f);

    camera.setEye(0, 0, 0);
    EXPECT_FLOAT_EQ(object.getCameraDistance(), 5.0f);  // until the next update
    object.updateCameraDistance();
    // The offset is now (3, 4, -10): 9 + 16 + 100 = 125.
    EXPECT_FLOAT_EQ(object.getCameraDistance(), std::sqrt(125.0f));

    // Besides dropping the camera and position, the reset turns translation back on after it was
    // disabled above.
    object.reset();
    EXPECT_EQ(object.getCamera(), nullptr);
    EXPECT_EQ(object.getCameraDistance(), 0.0f);
    EXPECT_EQ(object.isTranslationEnabled(), 1);
    EXPECT_EQ(object.position, (Vector3{0, 0, 0}));
    EXPECT_EQ(object.getTranslationMatrix(), Matrix::identity());
}
