#pragma once

#include <cstdint>

#include "app/scene.h"

class Texture;
class TextureRegion;
class ImageSprite;
class Font;
class TextSprite;

// The first scene: the title picture, the two-item menu and the version,
// with the title music.
class TitleScene : public Scene {
public:
    static constexpr int ITEM_COUNT = 2;
    static constexpr int COPIES = 5;  // four outline copies, then the face

    ~TitleScene() override;
    int enter(GameContext* gameContext) override;
    int frame() override;
    int leave() override;

    GameContext* context = nullptr;
    Texture* titleTexture = nullptr;
    TextureRegion* titleRegion = nullptr;
    ImageSprite* titleSprite = nullptr;
    Font* itemFonts[ITEM_COUNT] = {};
    TextSprite* itemSprites[ITEM_COUNT][COPIES] = {};
    Font* versionFont = nullptr;
    TextSprite* versionSprites[COPIES] = {};
    std::uint8_t itemAlpha[ITEM_COUNT] = {};
    std::int32_t cursor = 0;

private:
    bool confirmed();
    bool pressedByEither(std::int32_t button);
    void draw();
};
