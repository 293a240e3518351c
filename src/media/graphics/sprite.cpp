/*
 * Manages a device sprite object and the placement and colour that derived classes draw with. init
 * creates the object, beginDraw checks it, opens it and sets the transform, and endDraw closes it.
 */
#include "media/graphics/sprite.h"

#include "platform/gfxx/api.h"
#include "platform/gfxx/constants.h"
#include "platform/gfxx/matrix_math.h"

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

}  // namespace

void Sprite::reset()
{
    device = nullptr;
    sprite = nullptr;
    position = plat::gfxx::Vector2{0.0f, 0.0f};
    scale = plat::gfxx::Vector2{1.0f, 1.0f};
    centre = plat::gfxx::Vector2{0.0f, 0.0f};
    angle = 0.0f;
    colour = plat::gfx::colorArgb(255, 255, 255, 255);
}

int Sprite::init(plat::gfx::Device* target)
{
    if (target == nullptr) return -1;
    // Also resets placement and colour, so setters belong after init, and the device is stored
    // after this call.
    release();
    device = target;
    return plat::gfxx::createSprite(device, &sprite) == plat::gfx::D3D_OK ? 0 : -2;
}

void Sprite::release()
{
    if (sprite != nullptr) sprite->release();
    reset();
}

void Sprite::setColour(std::int32_t a, std::int32_t r, std::int32_t g, std::int32_t b)
{
    colour = plat::gfx::colorArgb(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(r),
                                  static_cast<std::uint32_t>(g), static_cast<std::uint32_t>(b));
}

int Sprite::beginDraw(bool hasContent)
{
    if (device == nullptr) return -3;
    if (sprite == nullptr) return -4;
    if (!hasContent) return -5;
    plat::gfx::Matrix m;
    // Scaling and turning leave the centre point fixed before the move: with centre (16, 16),
    // scale 2, no turn and position (100, 50), the centre lands at (116, 66) and the corner (0, 0)
    // at (84, 34).
    plat::gfxx::matrixTransformation2D(&m, &centre, 0.0f, &scale, &centre, angle * DEGREES_TO_RADIANS, &position);
    const plat::Result begun = sprite->begin(plat::gfxx::D3DXSPRITE_ALPHABLEND);
    // A nonzero return means endDraw must not be called.
    if (begun == plat::gfx::D3DERR_INVALIDCALL) return -10;
    if (begun == plat::gfxx::D3DXERR_INVALIDDATA) return -11;
    sprite->setTransform(&m);
    return 0;
}

int Sprite::endDraw()
{
    sprite->end();
    return 0;
}
