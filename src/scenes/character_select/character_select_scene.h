#pragma once

#include <cstdint>

#include "app/scene.h"
#include "media/graphics/outlined_text.h"

class GraphicsDevice;
class Camera;
class Texture;
class TextureRegion;
class Board;
class ImageSprite;
class Font;
class TextSprite;
class KeyBinding;

inline constexpr std::int32_t SELECT_CHARACTER = 0;
inline constexpr std::int32_t SELECT_SECOND = 1;
inline constexpr std::int32_t SELECT_STAGE = 2;
inline constexpr std::int32_t SELECT_MUSIC = 3;
inline constexpr std::int32_t SELECT_DONE = 4;

inline constexpr std::int32_t COLOUR_NONE = -1;

// The screen between the title and each battle: both players' pictures over
// turning carousels of the four characters, the stage thumbnails and the
// battle theme. The two forms differ only in how they choose and draw.
class CharacterSelectScene : public Scene {
public:
    static constexpr int IMAGE_COUNT = 13;
    static constexpr int PATH_LENGTH = 512;
    static constexpr int CAPTION_LENGTH = 256;

    CharacterSelectScene() { reset(); }
    ~CharacterSelectScene() override;

    void reset();
    int enter(GameContext* gameContext) override;
    int frame() override { return SCENE_STATE_RUN; }
    int leave() override;
    void storeChoices();
    void updateCarousels();

    GameContext* context;
    GraphicsDevice* device;
    Camera* camera;
    Texture* textures[IMAGE_COUNT];
    TextureRegion* regions[IMAGE_COUNT];
    Board* carouselBoards[4];
    Board* pictureBoards[2];
    ImageSprite* stageSprites[4];
    Board* backgroundBoard;
    Texture* blankTexture;
    TextureRegion* blankRegion;
    ImageSprite* panelSprite;
    std::int32_t step[2];
    std::int32_t character[2];
    std::int32_t stage;
    std::int32_t music;
    std::int32_t turnDirection[2];
    std::int32_t colourVariant[2];
    float carouselAngle[2];
    float itemPositions[2][4][3];
    KeyBinding* bindings[2];
    Font* loadingFont;
    TextSprite* loadingSprites[OUTLINED_TEXT_SPRITES];
    Font* captionFont;
    TextSprite* captionSprites[OUTLINED_TEXT_SPRITES];
    char imagePaths[IMAGE_COUNT][PATH_LENGTH];
    char musicCaptions[4][CAPTION_LENGTH];

protected:
    // What both forms draw first: clear, background, pictures, carousels.
    void beginDraw();
    void endDraw();
    void drawPanel(std::uint8_t alpha, float x, float y, float scaleX, float scaleY);
    void drawLeftPanel() { drawPanel(128, 0, 0, 50, 100); }
    void drawRightPanel() { drawPanel(128, 400, 0, 50, 100); }
    void drawScreenPanel(std::uint8_t alpha) { drawPanel(alpha, 0, 0, 100, 100); }
    void drawStageThumbnails();
    void drawCaption();
    // What both forms show once the stage is chosen.
    void drawThemeStep();
    void drawFinalStep();
    // Left (0) turns toward the next character, right (1) toward the one before.
    void turnCarousel(int carousel, std::int32_t direction);
    void changeStage(std::int32_t delta);
    void changeMusic(std::int32_t delta);
    // The colour a confirmation gives: the asked one, unless the other
    // player's same character already holds it.
    std::int32_t colourFor(int player, std::int32_t asked) const;
    bool pressed(int player, std::int32_t button);
    static void playEffect(int effect);

private:
    void releaseAll();
    Board* makeBoard(TextureRegion* region);
};
