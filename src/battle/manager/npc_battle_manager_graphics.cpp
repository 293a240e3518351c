// The manager's own pictures: the power items, the screen flash, the result
// screen and the split-screen divider. A piece that cannot be made stays
// null and is skipped wherever it would be drawn.
#include <cstring>
#include <new>

#include "battle/billboard_quad.h"
#include "battle/manager/npc_battle_manager.h"
#include "media/graphics/board.h"
#include "media/graphics/font.h"
#include "media/graphics/game_font.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

namespace {

constexpr const char* ITEM_IMAGE = "./material/interface/battle/itempower.tga";
constexpr const char* RESULT_IMAGES[2] = {
    "./material/interface/battle/bt_win.tga",
    "./material/interface/battle/bt_los.tga",
};

constexpr std::uint32_t FLASH_WIDTH = 8;
constexpr std::uint32_t FLASH_HEIGHT = 6;
constexpr float FLASH_SCALE = 100.0f;  // 8 x 6 texels over 800 x 600 pixels

// Null only when memory runs out. The result of the load is not looked at, so a missing picture
// still gives a texture object.
std::unique_ptr<Texture> loadedTexture(plat::gfx::Device* device, const char* path, std::uint32_t mipLevels)
{
    std::unique_ptr<Texture> texture(new (std::nothrow) Texture(device));
    if (texture != nullptr) texture->load(path, mipLevels, 0, 0, 0, 0);
    return texture;
}

// The texture may be null and is passed on as it is; the region itself is null only when memory
// runs out.
std::unique_ptr<TextureRegion> region(Texture* texture, std::int32_t x, std::int32_t y, std::int32_t w,
                                      std::int32_t h)
{
    return std::unique_ptr<TextureRegion>(new (std::nothrow) TextureRegion(texture, x, y, w, h));
}

// Unlit, additive, not turned toward the camera, at the origin in full size.
void setItemLook(Object3D& object)
{
    setUnlitAdditive(object);
    object.setUniformScale(1.0f);
    object.setPosition(0, 0, 0);
}

}  // namespace

// One board carries the item picture and all the quads share it, each quad standing for the item
// body of the same index. Needs the device and camera fields set.
void NpcBattleManager::buildItemGraphics()
{
    plat::gfx::Device* target = device->getDevice();
    itemTexture = loadedTexture(target, ITEM_IMAGE, 0);
    itemRegion = region(itemTexture.get(), 0, 0, 64, 64);
    itemBoard.reset(new (std::nothrow) Board(target, camera, itemRegion.get(), 0.5f, 0.5f));
    if (itemBoard != nullptr) {
        setItemLook(*itemBoard);
        itemBoard->setBillboard(0);
    }
    // The quads are made even without a board. A quad that cannot be made leaves a null graphic in
    // its item, and submitVisuals passes over that item while its body still flies and can be
    // taken.
    for (std::uint32_t k = 0; k < ITEM_BODY_COUNT; ++k) {
        std::unique_ptr<BillboardQuad>& quad = itemQuads[k];
        quad.reset(new (std::nothrow) BillboardQuad());
        if (quad != nullptr) {
            quad->attach(itemBoard.get());
            setItemLook(*quad);
        }
        StatusBlock& item = items[k].status;
        // The reset comes first so that the graphic and the sizes set below it stay in place.
        item.reinit();
        item.graphicKind = GRAPHIC_QUAD;
        item.graphic = quad.get();
        // Half a side: the item's square on the ground is one unit wide.
        item.halfSize = 0.5f;
        item.height = 0.5f;
    }
}

// Makes the flash picture in memory instead of loading a file. If the texture cannot be created or
// locked, the region and sprite are still built, without the white fill.
void NpcBattleManager::buildFlash()
{
    plat::gfx::Device* target = device->getDevice();
    flashTexture.reset(new (std::nothrow) Texture(target));
    if (flashTexture != nullptr &&
        flashTexture->create(FLASH_WIDTH, FLASH_HEIGHT, 1, plat::gfx::D3DFMT_A8R8G8B8) == 0) {
        void* bits = nullptr;
        // Rows are found by the pitch, since a locked row can be longer than its 8 x 4 = 32 bytes
        // of texels: with a pitch of 64, row 2 starts at byte 128.
        std::int32_t pitch = 0;
        if (flashTexture->lock(&bits, &pitch, nullptr, 0, plat::gfx::D3DLOCK_DISCARD) == 0 && bits != nullptr) {
            // Opaque white; the sprite's colour gives the flash its tint.
            for (std::uint32_t row = 0; row < FLASH_HEIGHT; ++row)
                std::memset(static_cast<char*>(bits) + static_cast<std::ptrdiff_t>(row) * pitch, 255,
                            FLASH_WIDTH * 4);
            flashTexture->unlock(0);
        }
    }
    flashRegion = region(flashTexture.get(), 0, 0, FLASH_WIDTH, FLASH_HEIGHT);
    flashSprite.reset(new (std::nothrow) ImageSprite(target, flashRegion.get()));
    if (flashSprite == nullptr) return;
    // Without the scale, the sprite would cover only 8 x 6 pixels in the corner.
    flashSprite->setScale(FLASH_SCALE, FLASH_SCALE);
    flashSprite->setColour(128, 255, 255, 255);
    flashSprite->setPosition(0, 0);
}

void NpcBattleManager::buildResultScreen()
{
    plat::gfx::Device* target = device->getDevice();
    // The index is the result constant: 0 is RESULT_WIN, 1 is RESULT_LOSE.
    for (int k = 0; k < 2; ++k) {
        resultTextures[k] = loadedTexture(target, RESULT_IMAGES[k], 1);
        resultRegions[k] = region(resultTextures[k].get(), 0, 0, 512, 256);
    }
    // One sprite serves both pictures, so it starts without a region.
    resultSprite.reset(new (std::nothrow) ImageSprite(target));
    font.reset(createGameFont(target, GAME_FONT_NARROW));
    // Without a font no text sprites are created; the pictures above are already built and do not
    // depend on it.
    if (font == nullptr) return;
    font->setText(textBuffer);
    createOutlinedText(target, font.get(), textSprites, 0, 0, 1);
}

void NpcBattleManager::buildDivider(const char* dividerPath)
{
    plat::gfx::Device* target = device->getDevice();
    dividerTexture = loadedTexture(target, dividerPath, 0);
    // The file holds two strips of 800 x 16, one under the other: rows 0 to 15 and rows 16 to 31.
    dividerRegions[0] = region(dividerTexture.get(), 0, 0, 800, 16);
    dividerRegions[1] = region(dividerTexture.get(), 0, 16, 800, 16);
    dividerSprite.reset(new (std::nothrow) ImageSprite(target));
}
