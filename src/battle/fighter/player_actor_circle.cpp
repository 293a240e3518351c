#include <new>

#include "battle/billboard_quad.h"
#include "battle/fighter/player_actor.h"
#include "media/graphics/board.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

// The magic circle of the spell cut-in: one square image on a board that
// lies flat, and the layers as quads over it. A circle is whole or absent.
void PlayerActor::buildCircle(const char* path, std::int32_t side, GraphicsDevice* graphics, Camera* camera)
{
    if (graphics == nullptr || camera == nullptr) return;
    releaseCircleGraphics();
    plat::gfx::Device* device = graphics->getDevice();
    circleTexture.reset(new (std::nothrow) Texture(device));
    if (circleTexture == nullptr) return;
    circleTexture->load(path, 0, 0, 0, 0, 0);
    circleRegion.reset(new (std::nothrow) TextureRegion(circleTexture.get(), 0, 0, side, side));
    if (circleRegion != nullptr) circleBoard.reset(new (std::nothrow) Board(device, camera, circleRegion.get(), 0.5f, 0.5f));
    if (circleBoard == nullptr) {
        releaseCircleGraphics();
        return;
    }
    circleBoard->setBillboard(0);
    for (auto& quad : circleQuads) {
        quad.reset(new (std::nothrow) BillboardQuad());
        if (quad == nullptr) {
            releaseCircleGraphics();
            return;
        }
        quad->attach(circleBoard.get());
        setUnlitAdditive(*quad);
    }
}
