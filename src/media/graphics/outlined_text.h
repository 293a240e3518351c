#pragma once

#include <cstdint>

#include "platform/gfx/device.h"

class Font;
class TextSprite;

inline constexpr int OUTLINED_TEXT_SPRITES = 5;

// Menu and caption texts: four black copies offset diagonally by `offset`
// pixels, drawn first, then the white face at (x, y).
void createOutlinedText(plat::gfx::Device* device, Font* font, TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES],
                        float x, float y, float offset);
// Moves the line: the face to (x, y), the black copies around it.
void placeOutlinedText(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES], float x, float y, float offset);
void setOutlinedTextScale(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES], float scale);
// Black copies and a white face, all at this alpha.
void setOutlinedTextAlpha(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES], std::uint8_t alpha);
void drawOutlinedText(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES]);
void deleteOutlinedText(TextSprite* (&sprites)[OUTLINED_TEXT_SPRITES]);
