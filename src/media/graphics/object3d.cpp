/*
 * Holds an object's scale, rotation and translation apart and multiplies them into a world matrix
 * on request. Setters replace scale and translation, while turns accumulate in one quaternion. The
 * position is kept a second time as a vector for measuring the distance to the camera.
 */
#include "media/graphics/object3d.h"

#include "media/graphics/camera.h"
#include "media/util/angle_functions.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/quaternion_math.h"

namespace {

constexpr float RADIANS_PER_DEGREE = 0.017453292f;

}  // namespace

void Object3D::reset()
{
    cameraDistance = 0;
    camera = nullptr;
    setTransformEnabled(1);
    // resetTransform leaves the position alone, so it is cleared separately.
    position = plat::gfx::Vector3{};
    resetTransform();
}

int Object3D::setCamera(Camera* target)
{
    if (target == nullptr) return -1;
    camera = target;
    return 0;
}

int Object3D::updateCameraDistance()
{
    if (camera == nullptr) return -1;
    const plat::gfx::Vector3& eye = camera->getEye();
    // A snapshot: moving the object or the camera does not update it, so call this again before
    // sorting by distance. The coordinates go in as pairs, x with x, y with y, z with z.
    cameraDistance = static_cast<float>(distance3D(eye.x, position.x, eye.y, position.y, eye.z, position.z));
    return 0;
}

void Object3D::setPosition(float x, float y, float z)
{
    // Matrix and vector must change together, or the object would be sorted by another place than
    // it is drawn at.
    plat::gfxx::matrixTranslation(&translation, x, y, z);
    position = plat::gfx::Vector3{x, y, z};
}

void Object3D::setScale(float x, float y, float z) { plat::gfxx::matrixScaling(&scale, x, y, z); }

void Object3D::rotateAbout(const plat::gfx::Vector3& axis, float degrees)
{
    plat::gfxx::Quaternion turn;
    plat::gfxx::quaternionRotationAxis(&turn, &axis, degrees * RADIANS_PER_DEGREE);
    plat::gfxx::quaternionMultiply(&rotation, &rotation, &turn);
}

// The sign of axis picks the direction: 90 degrees about -1 is the same turn as -90 about 1.
void Object3D::rotateX(float degrees, float axis) { rotateAbout({axis, 0.0f, 0.0f}, degrees); }
void Object3D::rotateY(float degrees, float axis) { rotateAbout({0.0f, axis, 0.0f}, degrees); }
void Object3D::rotateZ(float degrees, float axis) { rotateAbout({0.0f, 0.0f, axis}, degrees); }

void Object3D::resetTransform()
{
    resetTranslation();
    resetScale();
    resetRotation();
}

void Object3D::setTransformParts(std::uint8_t translationOn, std::uint8_t scaleOn, std::uint8_t rotationOn)
{
    translationEnabled = translationOn;
    scaleEnabled = scaleOn;
    rotationEnabled = rotationOn;
}

plat::gfx::Matrix* Object3D::getRotationMatrix(plat::gfx::Matrix* out) const
{
    if (out == nullptr) return nullptr;
    return plat::gfxx::matrixRotationQuaternion(out, &rotation);
}

plat::gfx::Matrix Object3D::worldMatrix() const
{
    plat::gfx::Matrix world = plat::gfx::Matrix::identity();
    // Each factor is multiplied on the right and so acts after the earlier ones: with scale 2 and
    // translation 10, x = 3 becomes 6, then 16.
    if (scaleEnabled != 0) plat::gfxx::matrixMultiply(&world, &world, &scale);
    if (rotationEnabled != 0) {
        plat::gfx::Matrix turn;
        plat::gfxx::matrixMultiply(&world, &world, getRotationMatrix(&turn));
    }
    if (translationEnabled != 0) plat::gfxx::matrixMultiply(&world, &world, &translation);
    return world;
}
