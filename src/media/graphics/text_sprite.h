#pragma once

#include "media/graphics/sprite.h"

class Font;

// Draws the current text of a font (not owned) as one line.
class TextSprite : public Sprite {
public:
    TextSprite(plat::gfx::Device* target, Font* textFont);
    ~TextSprite() override { release(); }

    int init(plat::gfx::Device* target);
    int setFont(Font* textFont);
    void release();
    int draw() override;

    Font* font = nullptr;
};
