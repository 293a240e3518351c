/*
 * Sets up and takes down the character select and holds the players' choices while it is shown.
 * Entering loads the images into textures, cuts regions from them, puts those on boards and
 * sprites, and copies the last choices out of the game context. The turning and changing methods
 * then alter only the scene's own copies. Leaving frees the objects, writes the choices back if
 * both players are past the character step, and resets the members, in that order.
 */
#include "scenes/character_select/character_select_scene.h"

#include <algorithm>
#include <cstring>

#include "app/game_context.h"
#include "media/graphics/board.h"
#include "media/graphics/camera.h"
#include "media/graphics/font.h"
#include "media/graphics/game_font.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/initial_device_states.h"
#include "media/graphics/text_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "media/input/key_binding.h"
#include "media/sound/sound_effect_bank.h"
#include "platform/gfx/device_constants.h"
#include "platform/gfx/render_states.h"
#include "scenes/scene_music.h"

namespace {

constexpr const char* IMAGE_PATHS[CharacterSelectScene::IMAGE_COUNT] = {
    ".\\material\\charaselect\\sel_bg.tga",   ".\\material\\charaselect\\ch01_sam.tga",
    ".\\material\\charaselect\\ch02_sam.tga", ".\\material\\charaselect\\ch03_sam.tga",
    ".\\material\\charaselect\\ch04_sam.tga", ".\\material\\charaselect\\01_chara.tga",
    ".\\material\\charaselect\\02_chara.tga", ".\\material\\charaselect\\03_chara.tga",
    ".\\material\\charaselect\\04_chara.tga", ".\\material\\charaselect\\bg01_sam.tga",
    ".\\material\\charaselect\\bg02_sam.tga", ".\\material\\charaselect\\bg03_sam.tga",
    ".\\material\\charaselect\\bg04_sam.tga",
};
constexpr const char* MUSIC_CAPTIONS[4] = {
    "← [kestaのＢＧＭ] →",
    "← [dorviaのＢＧＭ] →",
    "← [wenyoのＢＧＭ] →",
    "← [fiunaのＢＧＭ] →",
};
constexpr const char* SELECT_MUSIC_PATH = ".\\material\\sound\\select.ogg";

// Index of the first image of each kind in the path table.
constexpr int BACKGROUND_IMAGE = 0;
// With four images of each kind, thumbnails fill 1 to 4, pictures 5 to 8 and stages 9 to 12. A
// change to the path table's order has to be matched here, as regionSize relies on the same
// bounds.
constexpr int THUMBNAIL_IMAGES = 1;
constexpr int PICTURE_IMAGES = 5;
constexpr int STAGE_IMAGES = 9;

struct Size {
    std::int32_t width, height;
};

// The bounds are tested in rising order, so each test needs only its upper end: image 6 is not
// below 5 but is below 9, and gets 400 by 600.
Size regionSize(int image)
{
    if (image == BACKGROUND_IMAGE) return {800, 600};
    if (image < PICTURE_IMAGES) return {80, 128};
    if (image < STAGE_IMAGES) return {400, 600};
    return {64, 128};
}

template <typename T>
void destroy(T*& object)
{
    delete object;
    object = nullptr;
}

}  // namespace

CharacterSelectScene::~CharacterSelectScene()
{
    // After leave() both calls find nothing to do: the pointers are null and storeChoices stops at
    // the null context.
    releaseAll();
    storeChoices();
}

// Only forgets the pointers and frees nothing, so releaseAll has to run first or the objects leak.
// It also puts both players back to the character step, which enter does not do.
void CharacterSelectScene::reset()
{
    context = nullptr;
    device = nullptr;
    camera = nullptr;
    std::fill(std::begin(textures), std::end(textures), nullptr);
    std::fill(std::begin(regions), std::end(regions), nullptr);
    std::fill(std::begin(carouselBoards), std::end(carouselBoards), nullptr);
    std::fill(std::begin(pictureBoards), std::end(pictureBoards), nullptr);
    std::fill(std::begin(stageSprites), std::end(stageSprites), nullptr);
    backgroundBoard = nullptr;
    blankTexture = nullptr;
    blankRegion = nullptr;
    panelSprite = nullptr;
    step[0] = step[1] = SELECT_CHARACTER;
    character[0] = character[1] = 0;
    stage = 0;
    music = 0;
    turnDirection[0] = turnDirection[1] = 0;
    colourVariant[0] = colourVariant[1] = COLOUR_NONE;
    carouselAngle[0] = carouselAngle[1] = 0.0f;
    std::fill(&itemPositions[0][0][0], &itemPositions[0][0][0] + 2 * 4 * 3, 0.0f);
    bindings[0] = bindings[1] = nullptr;
    loadingFont = nullptr;
    std::fill(std::begin(loadingSprites), std::end(loadingSprites), nullptr);
    captionFont = nullptr;
    std::fill(std::begin(captionSprites), std::end(captionSprites), nullptr);
    for (int i = 0; i < IMAGE_COUNT; ++i) std::snprintf(imagePaths[i], PATH_LENGTH, "%s", IMAGE_PATHS[i]);
    for (int i = 0; i < 4; ++i) std::snprintf(musicCaptions[i], CAPTION_LENGTH, "%s", MUSIC_CAPTIONS[i]);
}

Board* CharacterSelectScene::makeBoard(TextureRegion* region)
{
    using namespace plat::gfx;
    auto* board = new Board(device != nullptr ? device->getDevice() : nullptr, camera, region, 0.5f, 0.5f);
    board->light.setLightingEnabled(0);
    board->light.setLightEnabled(0);
    // Source alpha over its inverse: a texel of alpha 0 leaves what is behind it unchanged, one of
    // 255 covers it.
    board->blend.set(1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    board->resetTransform();
    board->setTransformEnabled(1);
    return board;
}

int CharacterSelectScene::enter(GameContext* gameContext)
{
    context = gameContext;
    device = context->device;
    camera = context->camera;
    plat::gfx::Device* raw = device != nullptr ? device->getDevice() : nullptr;
    if (camera != nullptr) camera->setLookAt(0, 10, 100, 0, 0, 0, 0, 1, 0);

    auto loadImage = [&](int image) {
        textures[image] = new Texture(raw);
        textures[image]->load(imagePaths[image], 0, 0, 0, 0, 0);
        const Size size = regionSize(image);
        regions[image] = new TextureRegion(textures[image], 0, 0, size.width, size.height);
    };
    loadImage(BACKGROUND_IMAGE);
    backgroundBoard = makeBoard(regions[BACKGROUND_IMAGE]);
    backgroundBoard->setUniformScale(2.36f);
    backgroundBoard->setPosition(0.0f, -0.02f, -0.2f);
    for (int c = 0; c < 4; ++c) {
        loadImage(THUMBNAIL_IMAGES + c);
        carouselBoards[c] = makeBoard(regions[THUMBNAIL_IMAGES + c]);
        carouselBoards[c]->setUniformScale(0.4f);
        carouselBoards[c]->setPosition(0, 0, 0);
    }
    for (int c = 0; c < 4; ++c) loadImage(PICTURE_IMAGES + c);
    for (int s = 0; s < 4; ++s) {
        loadImage(STAGE_IMAGES + s);
        stageSprites[s] = new ImageSprite(raw, regions[STAGE_IMAGES + s]);
        // The four stage images stand in a row at x 220, 320, 420 and 520.
        stageSprites[s]->setPosition(220.0f + 100.0f * static_cast<float>(s), 150.0f);
    }
    // Both boards begin on the first picture and share its region, which stays the scene's to
    // delete.
    for (int p = 0; p < 2; ++p) pictureBoards[p] = makeBoard(regions[PICTURE_IMAGES]);
    // Player 1's picture is mirrored: both face the middle of the screen.
    pictureBoards[0]->setScale(-1.75f, 1.75f, 1.75f);
    pictureBoards[0]->setPosition(0.6f, 0.0f, 0.0f);
    pictureBoards[1]->setScale(1.75f, 1.75f, 1.75f);
    pictureBoards[1]->setPosition(-0.6f, 0.0f, 0.0f);

    loadingFont = createGameFont(raw, GAME_FONT_WIDE);
    loadingFont->setText("Now Loading ...");
    createOutlinedText(raw, loadingFont, loadingSprites, 210.0f, 300.0f, 2.0f);
    captionFont = createGameFont(raw, GAME_FONT_NARROW);
    createOutlinedText(raw, captionFont, captionSprites, 150.0f, 350.0f, 2.0f);

    blankTexture = new Texture(raw);
    blankTexture->create(8, 6, 1, plat::gfx::D3DFMT_A8R8G8B8);
    void* bits = nullptr;
    std::int32_t pitch = 0;
    if (blankTexture->lock(&bits, &pitch, nullptr, 0, plat::gfx::D3DLOCK_DISCARD) == 0 && bits != nullptr) {
        // Rows start pitch bytes apart, which may be more than the 8 * 4 = 32 bytes of texels, so
        // each row is filled on its own. The value 255 in all four channels makes opaque white.
        for (int row = 0; row < 6; ++row) std::memset(static_cast<char*>(bits) + row * pitch, 255, 8 * 4);
        blankTexture->unlock(0);
    }
    blankRegion = new TextureRegion(blankTexture, 0, 0, 8, 6);
    panelSprite = new ImageSprite(raw, blankRegion);
    panelSprite->setPosition(0, 0);
    // Scaling the 8 by 6 region by 100 gives 800 by 600, the size of the background's region.
    panelSprite->setUniformScale(100.0f);
    panelSprite->setColour(128, 0, 0, 0);

    replaceSceneMusic(*context, SELECT_MUSIC_PATH);

    bindings[0] = context->bindings[0];
    bindings[1] = context->bindings[1];

    setInitialDeviceStates(device);
    // A battle's setStageFog turns fog on, and the select is drawn without it. This follows the
    // initial states so that it has the last word.
    if (device != nullptr) device->setRenderState(plat::gfx::D3DRS_FOGENABLE, 0);

    character[0] = context->characters[0];
    character[1] = context->characters[1];
    stage = context->stage;
    music = context->battleMusic;
    return SCENE_STATE_RUN;
}

// Users go before what they use: sprites and boards first, then the regions they show, then the
// textures the regions were cut from. The text sprites likewise go before their fonts.
void CharacterSelectScene::releaseAll()
{
    destroy(panelSprite);
    destroy(blankRegion);
    destroy(blankTexture);
    deleteOutlinedText(loadingSprites);
    deleteOutlinedText(captionSprites);
    destroy(loadingFont);
    destroy(captionFont);
    destroy(backgroundBoard);
    for (ImageSprite*& sprite : stageSprites) destroy(sprite);
    for (Board*& board : pictureBoards) destroy(board);
    for (Board*& board : carouselBoards) destroy(board);
    for (int i = 0; i < IMAGE_COUNT; ++i) {
        destroy(regions[i]);
        destroy(textures[i]);
    }
}

int CharacterSelectScene::leave()
{
    releaseAll();
    // Has to come before reset(), which clears the context, the steps and the choices that this
    // reads.
    storeChoices();
    reset();
    return SCENE_STATE_ENTER;
}

// All or nothing: while either player is still at the character step, even the stage and music
// stay as the context had them.
void CharacterSelectScene::storeChoices()
{
    if (context == nullptr || step[0] == SELECT_CHARACTER || step[1] == SELECT_CHARACTER) return;
    context->stage = stage;
    context->battleMusic = music;
    context->characters[0] = character[0];
    context->characters[1] = character[1];
    context->variants[0] = colourVariant[0];
    context->variants[1] = colourVariant[1];
}

// Keeps two players of the same character in different colours. If the other player already holds
// COLOUR_NORMAL, asking for it gives COLOUR_ANOTHER; if the other holds any other colour asked
// for, the answer is COLOUR_NORMAL. It only answers; nothing is stored here.
std::int32_t CharacterSelectScene::colourFor(int player, std::int32_t asked) const
{
    const int other = 1 - player;
    if (character[0] == character[1] && colourVariant[other] == asked)
        return asked == COLOUR_NORMAL ? COLOUR_ANOTHER : COLOUR_NORMAL;
    return asked;
}

// A player without a binding counts as pressing nothing.
bool CharacterSelectScene::pressed(int player, std::int32_t button)
{
    return bindings[player] != nullptr && bindings[player]->pressed(button);
}

void CharacterSelectScene::playEffect(int effect) { theSoundEffectBank().sounds[effect].play(1); }

void CharacterSelectScene::turnCarousel(int carousel, std::int32_t direction)
{
    playEffect(SE_CHARACTER_TURN);
    turnDirection[carousel] = direction;
    // Direction 0 steps forward, any other value steps back. Back is done by adding 3, which
    // equals -1 modulo 4 without going negative: from character 0 it gives 3, and forward from 3
    // gives 4 % 4 = 0.
    character[carousel] = (character[carousel] + (direction == 0 ? 1 : 3)) % 4;
}

void CharacterSelectScene::changeStage(std::int32_t delta)
{
    playEffect(SE_CURSOR);
    // The added 4 keeps the sum from going negative, where % would give a negative index: stage 0
    // with delta -1 becomes 3 % 4 = 3. This holds for deltas down to -4.
    stage = (stage + 4 + delta) % 4;
}

void CharacterSelectScene::changeMusic(std::int32_t delta)
{
    playEffect(SE_CURSOR);
    // Wraps as the stage does: track 3 with delta 1 becomes 8 % 4 = 0.
    music = (music + 4 + delta) % 4;
}
