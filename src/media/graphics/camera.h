/*
 * Splits each device setting into a step that fills a member, a step that sends it and a call that
 * does both, so a value can be prepared early or sent again unchanged. The billboard matrix and
 * the eye are not sent; other code reads them through the getters.
 */
#pragma once

#include <cstdint>

#include "platform/gfx/device.h"

// View, projection and viewport of the device, the eye, and the rotation
// that turns camera-facing quads toward the eye. Every set sends at once.
class Camera {
public:
    // The result of init is dropped: with a null target the device stays null and each apply
    // returns -1.
    explicit Camera(plat::gfx::Device* target) { init(target); }

    int init(plat::gfx::Device* target);
    void clear();

    void setViewportRect(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height, float minZ,
                         float maxZ);
    plat::Result applyViewport();
    plat::Result setViewport(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height, float minZ,
                             float maxZ);

    void buildView(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX, float upY,
                   float upZ);
    plat::Result applyView();
    plat::Result setView(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX, float upY,
                         float upZ);

    void buildProjection(float fovY, float widthByHeight, float zNear, float zFar);
    plat::Result applyProjection();
    plat::Result setProjection(float fovY, float widthByHeight, float zNear, float zFar);

    void buildBillboard(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX, float upY,
                        float upZ);
    // Writes a copy, so later camera moves do not reach the caller's matrix. A null out is allowed
    // and simply returned.
    plat::gfx::Matrix* getBillboardMatrix(plat::gfx::Matrix* out) const;

    // Records the position only; the view and billboard matrices do not follow it.
    void setEye(float x, float y, float z) { eye = plat::gfx::Vector3{x, y, z}; }
    const plat::gfx::Vector3& getEye() const { return eye; }

    plat::Result setLookAt(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX, float upY,
                           float upZ);

    // Not owned: clear drops the pointer without releasing the device.
    plat::gfx::Device* device = nullptr;
    plat::gfx::Matrix view;
    plat::gfx::Matrix billboard;
    plat::gfx::Matrix projection;
    plat::gfx::Viewport viewport;
    plat::gfx::Vector3 eye;
};
