/*
 * Builds and frees the images behind one fighter's HUD and keeps the two life values its bar is
 * drawn from. createGraphics makes empty slots, loadImage fills them one at a time, and release
 * leaves the panel ready to be built again. A hit moves lifeTarget at once and leaves lifeShown
 * behind; drainLifeBar then closes the gap frame by frame. Allocations do not throw, so a failed
 * one leaves a null pointer.
 */
#include "battle/hud/hud_panel.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "media/graphics/graphics_device.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

namespace {

constexpr std::uint32_t GAUGE_WIDTH = 256;
constexpr std::uint32_t GAUGE_HEIGHT = 16;

}  // namespace

// Overwrites the pointers without freeing them, so it may run only when the panel owns nothing: in
// the constructor and at the end of release().
void HudPanel::reset()
{
    textures = nullptr;
    regions = nullptr;
    sprite = nullptr;
    selectedSpell = 0;
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        spellAvailable[k] = 1;
        spellDuration[k] = 0;
    }
    lifeBarDelay = 0;
    lifeTarget = HUD_LIFE_FULL;
    lifeShown = HUD_LIFE_FULL;
    gaugeTexture = nullptr;
    gaugeRegion = nullptr;
    gaugeSprite = nullptr;
}

int HudPanel::createGraphics(GraphicsDevice* graphics)
{
    release();
    plat::gfx::Device* device = graphics != nullptr ? graphics->getDevice() : nullptr;
    textures = new (std::nothrow) Texture*[HUD_IMAGE_COUNT]();
    if (textures != nullptr)
        for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot) textures[slot] = new (std::nothrow) Texture(device);
    // The () nulls every entry, which loadImage relies on when it deletes a slot's old region
    // before the first load.
    regions = new (std::nothrow) TextureRegion*[HUD_IMAGE_COUNT]();
    sprite = new (std::nothrow) ImageSprite(device);
    createGauge(graphics);
    return 0;
}

// Opaque white texels, tinted by each part's colour when drawn.
void HudPanel::createGauge(GraphicsDevice* graphics)
{
    plat::gfx::Device* device = graphics != nullptr ? graphics->getDevice() : nullptr;
    gaugeTexture = new (std::nothrow) Texture(device);
    if (gaugeTexture == nullptr) return;
    gaugeTexture->create(GAUGE_WIDTH, GAUGE_HEIGHT, 1, plat::gfx::D3DFMT_A8R8G8B8);
    void* bits = nullptr;
    std::int32_t pitch = 0;
    if (gaugeTexture->lock(&bits, &pitch, nullptr, 0, plat::gfx::D3DLOCK_DISCARD) == 0 && bits != nullptr) {
        // Rows lie pitch bytes apart, which may be more than the 1024 bytes (256 texels of 4)
        // filled in each.
        for (std::uint32_t row = 0; row < GAUGE_HEIGHT; ++row)
            std::memset(static_cast<char*>(bits) + static_cast<std::ptrdiff_t>(row) * pitch, 255, GAUGE_WIDTH * 4);
        gaugeTexture->unlock(0);
    }
    gaugeRegion = new (std::nothrow) TextureRegion(gaugeTexture, 0, 0, GAUGE_WIDTH, GAUGE_HEIGHT);
    gaugeSprite = new (std::nothrow) ImageSprite(device, gaugeRegion);
}

// Returns -1 for a slot out of range and -2 for one without a texture, as before createGraphics; 0
// does not tell whether the file loaded.
int HudPanel::loadImage(int slot, const char* path, float x, float y, float width, float height)
{
    if (slot < 0 || slot >= HUD_IMAGE_COUNT) return -1;
    if (textures == nullptr || regions == nullptr || textures[slot] == nullptr) return -2;
    textures[slot]->load(path, 1, 0, 0, 0, 0);
    delete regions[slot];
    regions[slot] = new (std::nothrow) TextureRegion(textures[slot], static_cast<std::int32_t>(x),
                                                     static_cast<std::int32_t>(y), static_cast<std::int32_t>(width),
                                                     static_cast<std::int32_t>(height));
    return 0;
}

// The closing reset() nulls the pointers, so the destructor can follow an explicit call without
// deleting twice. It also refills the life and makes all cards available, and so does
// createGraphics, which starts here.
void HudPanel::release()
{
    delete gaugeSprite;
    delete gaugeRegion;
    delete gaugeTexture;
    if (textures != nullptr)
        for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot) delete textures[slot];
    delete[] textures;
    if (regions != nullptr)
        for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot) delete regions[slot];
    delete[] regions;
    delete sprite;
    reset();
}

// From full life, a hit of 3000 sets lifeTarget to 7000 and leaves lifeShown at 10000; the trail
// waits 60 frames, then drains for 750.
void HudPanel::applyDamage(int damage)
{
    // A drain still running is cut short: the trail starts again from the
    // life before this hit.
    lifeShown = lifeTarget;
    // Wide arithmetic, so no damage at all can wrap the life around.
    const std::int64_t life = std::int64_t{lifeTarget} - damage;
    lifeTarget = static_cast<int>(std::clamp<std::int64_t>(life, 0, HUD_LIFE_FULL));
    lifeBarDelay = HUD_TRAIL_DELAY;
}

void HudPanel::drainLifeBar()
{
    if (lifeBarDelay > 0) {
        --lifeBarDelay;
    } else if (lifeShown > lifeTarget) {
        // The max stops the last step at the target: a trail 3 above it loses 3, not 4.
        lifeShown = std::max(lifeShown - HUD_TRAIL_DRAIN, lifeTarget);
    }
}
