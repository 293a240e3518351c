/*
 * Draws a font's current text through the begin and end of its base sprite, returning beginDraw's
 * code when there is no device, sprite or font.
 */
#include "media/graphics/text_sprite.h"

#include "media/graphics/font.h"

TextSprite::TextSprite(plat::gfx::Device* target, Font* textFont)
{
    init(target);
    // Comes after init, whose release clears the font.
    if (target != nullptr) setFont(textFont);
}

int TextSprite::init(plat::gfx::Device* target)
{
    if (target == nullptr) return -1;
    release();
    Sprite::init(target);
    return 0;
}

int TextSprite::setFont(Font* textFont)
{
    if (textFont == nullptr) return -1;
    font = textFont;
    return 0;
}

void TextSprite::release()
{
    Sprite::release();
    font = nullptr;
}

int TextSprite::draw()
{
    if (const int r = beginDraw(font != nullptr); r != 0) return r;
    font->drawLine(sprite, colour);
    return endDraw();
}
