/*
 * Shows the title menu and passes the chosen mode on through the context. enter builds the picture
 * and texts, starts the music and puts the battle choices back to their defaults. Each frame tests
 * for a confirmation first, then moves the cursor, sets the item brightness from it and draws.
 * leave frees the picture and texts but not the music, which belongs to the context.
 */
#include "scenes/title/title_scene.h"

#include "app/game_context.h"
#include "media/graphics/font.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/outlined_text.h"
#include "media/graphics/text_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "media/input/key_binding.h"
#include "media/sound/sound_effect_bank.h"
#include "media/graphics/game_font.h"
#include "scenes/scene_music.h"

namespace {

constexpr const char* TITLE_PICTURE = ".\\material\\interface\\title\\title.tga";
constexpr const char* TITLE_MUSIC = ".\\material\\sound\\title.ogg";
constexpr const char* ITEM_TEXTS[TitleScene::ITEM_COUNT] = {"NPC対戦", "2P対戦"};
constexpr const char* VERSION_TEXT = "Ver 0.41.000";

// A missing binding counts as not pressed, so the menu still works with only one.
bool pressed(KeyBinding* binding, std::int32_t button) { return binding != nullptr && binding->pressed(button); }

}  // namespace

// Inside a destructor this runs TitleScene's own leave. The pointers it deletes are set to null,
// so deleting them again after an earlier leave does nothing.
TitleScene::~TitleScene() { leave(); }

int TitleScene::enter(GameContext* gameContext)
{
    context = gameContext;
    plat::gfx::Device* device = context->device != nullptr ? context->device->getDevice() : nullptr;

    titleTexture = new Texture(device);
    titleTexture->load(TITLE_PICTURE, 0, 0, 0, 0, 0);
    titleRegion = new TextureRegion(titleTexture, 0, 0, 800, 600);
    titleSprite = new ImageSprite(device, titleRegion);
    titleSprite->setPosition(0, 0);
    titleSprite->setColour(255, 255, 255, 255);

    for (int item = 0; item < ITEM_COUNT; ++item) {
        itemFonts[item] = createGameFont(device, GAME_FONT_NARROW);
        itemFonts[item]->setText(ITEM_TEXTS[item]);
        // The items stand 50 apart: the first at height 390, the second at 440.
        createOutlinedText(device, itemFonts[item], itemSprites[item], 320.0f, 390.0f + 50.0f * item, 1.0f);
        itemAlpha[item] = 255;
    }
    versionFont = createGameFont(device, GAME_FONT_NARROW);
    versionFont->setText(VERSION_TEXT);
    createOutlinedText(device, versionFont, versionSprites, 600.0f, 550.0f, 1.0f);
    setOutlinedTextScale(versionSprites, 0.5f);

    replaceSceneMusic(*context, TITLE_MUSIC);

    // Each entry resets these, so choices from an earlier battle do not carry over.
    context->characters[0] = context->characters[1] = CHARACTER_KESTA;
    context->variants[0] = context->variants[1] = COLOUR_NORMAL;
    context->stage = STAGE_LIBRARY;
    context->battleMusic = 0;
    return SCENE_STATE_RUN;
}

bool TitleScene::pressedByEither(std::int32_t button)
{
    return pressed(context->bindings[0], button) || pressed(context->bindings[1], button);
}

bool TitleScene::confirmed()
{
    return pressedByEither(BUTTON_START) || pressedByEither(BUTTON_MELEE);
}

int TitleScene::frame()
{
    if (context->bindings[0] != nullptr) context->bindings[0]->poll();

    // Comes before the cursor moves, so a confirmation pressed together with up or down takes the
    // item that was highlighted on the last frame.
    if (confirmed()) {
        context->nextScene = SCENE_CHARACTER_SELECT;
        context->mode = cursor == 0 ? MODE_VS_COMPUTER : MODE_TWO_PLAYERS;
        theSoundEffectBank().sounds[SE_CONFIRM].play(1);
        return SCENE_STATE_LEAVE;
    }
    if (pressedByEither(BUTTON_UP)) {
        // The sound plays only when the cursor really moves: up on the first item is silent.
        if (cursor == 1) theSoundEffectBank().sounds[SE_CURSOR].play(1);
        cursor = 0;
    }
    if (pressedByEither(BUTTON_DOWN)) {
        if (cursor == 0) theSoundEffectBank().sounds[SE_CURSOR].play(1);
        cursor = 1;
    }
    // Set after the cursor has moved, so the highlight follows in the same frame.
    itemAlpha[0] = cursor == 0 ? 255 : 128;
    itemAlpha[1] = cursor == 1 ? 255 : 128;

    draw();
    return SCENE_STATE_RUN;
}

void TitleScene::draw()
{
    GraphicsDevice* graphics = context->device;
    if (graphics == nullptr) return;
    graphics->beginScene();
    if (titleSprite != nullptr) titleSprite->draw();
    for (int item = 0; item < ITEM_COUNT; ++item) {
        setOutlinedTextAlpha(itemSprites[item], itemAlpha[item]);
        drawOutlinedText(itemSprites[item]);
    }
    drawOutlinedText(versionSprites);
    graphics->endScene();
    graphics->present(nullptr, nullptr, nullptr, nullptr);
}

int TitleScene::leave()
{
    // Goes in the reverse order of creation: the sprite was built on the region, and the region on
    // the texture.
    delete titleSprite;
    titleSprite = nullptr;
    delete titleRegion;
    titleRegion = nullptr;
    delete titleTexture;
    titleTexture = nullptr;
    for (int item = 0; item < ITEM_COUNT; ++item) {
        // The text sprites were made from the font, so they go before it.
        deleteOutlinedText(itemSprites[item]);
        delete itemFonts[item];
        itemFonts[item] = nullptr;
    }
    deleteOutlinedText(versionSprites);
    delete versionFont;
    versionFont = nullptr;
    return SCENE_STATE_ENTER;
}
