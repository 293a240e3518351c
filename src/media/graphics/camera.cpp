/*
 * Holds the camera's matrices and viewport and sends them to the device. The build functions only
 * fill members and work without a device; the apply functions send what is stored and return -1
 * when there is no device. setLookAt is the call for moving the camera, since it updates view,
 * billboard matrix and eye together, whereas setView leaves the last two as they were.
 */
#include "media/graphics/camera.h"

#include "platform/gfxx/matrix_math.h"

using plat::gfx::Matrix;
using plat::gfx::Vector3;

int Camera::init(plat::gfx::Device* target)
{
    // A null target is refused before clear, so the former device and matrices survive the failed
    // call.
    if (target == nullptr) return -1;
    clear();
    device = target;
    return 0;
}

void Camera::clear()
{
    // The billboard matrix stays: quads keep facing the last eye.
    device = nullptr;
    view = Matrix{};
    projection = Matrix{};
    viewport = plat::gfx::Viewport{};
    eye = Vector3{};
}

void Camera::setViewportRect(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height, float minZ,
                             float maxZ)
{
    viewport = plat::gfx::Viewport{x, y, width, height, minZ, maxZ};
}

plat::Result Camera::applyViewport() { return device == nullptr ? -1 : device->setViewport(&viewport); }

plat::Result Camera::setViewport(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height,
                                 float minZ, float maxZ)
{
    setViewportRect(x, y, width, height, minZ, maxZ);
    return applyViewport();
}

// Eye and target must differ, and up must not be parallel to the line between them, or the view
// axes have no direction.
void Camera::buildView(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX, float upY,
                       float upZ)
{
    const Vector3 from{eyeX, eyeY, eyeZ};
    const Vector3 at{atX, atY, atZ};
    const Vector3 up{upX, upY, upZ};
    plat::gfxx::matrixLookAtLH(&view, &from, &at, &up);
}

plat::Result Camera::applyView() { return device == nullptr ? -1 : device->setTransform(plat::gfx::D3DTS_VIEW, &view); }

plat::Result Camera::setView(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX, float upY,
                             float upZ)
{
    buildView(eyeX, eyeY, eyeZ, atX, atY, atZ, upX, upY, upZ);
    return applyView();
}

// The horizontal scale is the vertical one divided by widthByHeight, so a 640 by 480 picture needs
// 640 / 480, about 1.333.
void Camera::buildProjection(float fovY, float widthByHeight, float zNear, float zFar)
{
    plat::gfxx::matrixProjectionFovLH(&projection, fovY, widthByHeight, zNear, zFar);
}

plat::Result Camera::applyProjection()
{
    return device == nullptr ? -1 : device->setTransform(plat::gfx::D3DTS_PROJECTION, &projection);
}

plat::Result Camera::setProjection(float fovY, float widthByHeight, float zNear, float zFar)
{
    buildProjection(fovY, widthByHeight, zNear, zFar);
    return applyProjection();
}

void Camera::buildBillboard(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX, float upY,
                            float upZ)
{
    // Looking from the origin keeps translation out of the matrix; a quad adds its own later. Only
    // the direction from target to eye counts, so all quads turn alike wherever they stand. With
    // the eye at (0, 0, -10) and the target at the origin, a quad's +z side ends up facing world
    // -z, toward the eye.
    const Vector3 origin{};
    const Vector3 towardEye{eyeX - atX, eyeY - atY, eyeZ - atZ};
    const Vector3 up{upX, upY, upZ};
    plat::gfxx::matrixLookAtLH(&billboard, &origin, &towardEye, &up);
    // The look-at matrix turns world space into view space; quads need the opposite turn, hence
    // the inverse.
    plat::gfxx::matrixInverse(&billboard, nullptr, &billboard);
}

Matrix* Camera::getBillboardMatrix(Matrix* out) const
{
    if (out != nullptr) *out = billboard;
    return out;
}

plat::Result Camera::setLookAt(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ, float upX,
                               float upY, float upZ)
{
    // The result covers only the sending of the view. Billboard matrix and eye are updated even
    // when it is a failure.
    const plat::Result result = setView(eyeX, eyeY, eyeZ, atX, atY, atZ, upX, upY, upZ);
    buildBillboard(eyeX, eyeY, eyeZ, atX, atY, atZ, upX, upY, upZ);
    setEye(eyeX, eyeY, eyeZ);
    return result;
}
