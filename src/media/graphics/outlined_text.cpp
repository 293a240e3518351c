/*
 * Draws a line of text with an outline by stacking five text sprites that share one font. Creation
 * makes the sprites, places them and colours them at full alpha; later calls move, scale, fade,
 * draw or delete the set as a whole. Null entries are skipped, so the other calls also work on a
 * deleted set.
 */
#include "media/graphics/outlined_text.h"

#include "media/graphics/text_sprite.h"

namespace {

// The last index, 4: sprites are drawn in array order, so the face lands on top of the copies.
constexpr int FACE = OUTLINED_TEXT_SPRITES - 1;

}  // namespace

void createOutlinedText(plat::gfx::Device* device, Font* font, TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES],
                        float x, float y, float offset)
{
    // Overwrites the entries without deleting them, so the array must not still own sprites.
    for (TextSprite*& sprite : sprites) sprite = new TextSprite(device, font);
    placeOutlinedText(sprites, x, y, offset);
    setOutlinedTextAlpha(sprites, 255);
}

void placeOutlinedText(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES], float x, float y, float offset)
{
    // With offset 2 and the face at (100, 50), the copies stand at (102, 52), (98, 52), (102, 48)
    // and (98, 48).
    const float offsets[FACE][2] = {{offset, offset}, {-offset, offset}, {offset, -offset}, {-offset, -offset}};
    for (int i = 0; i < OUTLINED_TEXT_SPRITES; ++i) {
        if (sprites[i] == nullptr) continue;
        if (i < FACE)
            sprites[i]->setPosition(x + offsets[i][0], y + offsets[i][1]);
        else
            sprites[i]->setPosition(x, y);
    }
}

void setOutlinedTextScale(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES], float scale)
{
    for (TextSprite* sprite : sprites)
        if (sprite != nullptr) sprite->setScale(scale, scale);
}

void setOutlinedTextAlpha(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES], std::uint8_t alpha)
{
    for (int i = 0; i < OUTLINED_TEXT_SPRITES; ++i) {
        if (sprites[i] == nullptr) continue;
        const std::int32_t level = i < FACE ? 0 : 255;
        sprites[i]->setColour(alpha, level, level, level);
    }
}

void drawOutlinedText(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES])
{
    for (TextSprite* sprite : sprites)
        if (sprite != nullptr) sprite->draw();
}

void deleteOutlinedText(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES])
{
    for (TextSprite*& sprite : sprites) {
        delete sprite;
        sprite = nullptr;
    }
}
