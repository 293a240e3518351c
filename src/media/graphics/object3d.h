#pragma once

#include <cstdint>

#include "media/graphics/blend_state.h"
#include "media/graphics/light.h"
#include "platform/gfx/types.h"
#include "platform/gfxx/math_types.h"

class Camera;

// Everything 3D the game draws: a transform of separately enabled scale,
// rotation and translation, its own light and blend state, and its
// distance to the camera's eye, by which the DrawList sorts.
class Object3D {
public:
    Object3D() { reset(); }
    virtual ~Object3D() = default;

    // Draws and lets the animation advance: the frame's main draw.
    virtual int draw() { return -1; }
    // Draws without any time passing: another view of the same frame.
    virtual int drawStill() { return -1; }

    void reset();
    int setCamera(Camera* target);
    Camera* getCamera() const { return camera; }
    float getCameraDistance() const { return cameraDistance; }
    // -1 without camera, which keeps the old distance.
    int updateCameraDistance();

    void setPosition(float x, float y, float z);
    void setScale(float x, float y, float z);
    void setUniformScale(float s) { setScale(s, s, s); }
    // The new turn comes after those already made: a point is turned by the
    // earlier rotations first, then about the given fixed axis.
    void rotateX(float degrees, float axis);
    void rotateY(float degrees, float axis);
    void rotateZ(float degrees, float axis);
    void resetTranslation() { translation = plat::gfx::Matrix::identity(); }
    void resetScale() { scale = plat::gfx::Matrix::identity(); }
    void resetRotation() { rotation = plat::gfxx::Quaternion{}; }
    // The position stays.
    void resetTransform();

    void setTranslationEnabled(std::uint8_t on) { translationEnabled = on; }
    void setScaleEnabled(std::uint8_t on) { scaleEnabled = on; }
    void setRotationEnabled(std::uint8_t on) { rotationEnabled = on; }
    void setTransformParts(std::uint8_t translationOn, std::uint8_t scaleOn, std::uint8_t rotationOn);
    void setTransformEnabled(std::uint8_t on) { setTransformParts(on, on, on); }
    std::uint8_t isTranslationEnabled() const { return translationEnabled; }
    std::uint8_t isScaleEnabled() const { return scaleEnabled; }
    std::uint8_t isRotationEnabled() const { return rotationEnabled; }
    const plat::gfx::Matrix& getTranslationMatrix() const { return translation; }
    const plat::gfx::Matrix& getScaleMatrix() const { return scale; }
    // Null for a null out.
    plat::gfx::Matrix* getRotationMatrix(plat::gfx::Matrix* out) const;

    // Scale, then rotation, then translation, each only when enabled.
    plat::gfx::Matrix worldMatrix() const;

    Light light;
    BlendState blend;
    float cameraDistance = 0;
    std::uint8_t translationEnabled = 1;
    std::uint8_t scaleEnabled = 1;
    std::uint8_t rotationEnabled = 1;
    plat::gfx::Matrix translation = plat::gfx::Matrix::identity();
    plat::gfx::Matrix scale = plat::gfx::Matrix::identity();
    plat::gfxx::Quaternion rotation;
    // Only the camera distance reads it; drawing uses the translation.
    plat::gfx::Vector3 position;
    Camera* camera = nullptr;

private:
    void rotateAbout(const plat::gfx::Vector3& axis, float degrees);
};
