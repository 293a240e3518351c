#pragma once

#include "media/graphics/sprite.h"

class TextureRegion;

// Draws the pixel rectangle of a texture region (not owned).
class ImageSprite : public Sprite {
public:
    explicit ImageSprite(plat::gfx::Device* target);
    ImageSprite(plat::gfx::Device* target, TextureRegion* image);
    ~ImageSprite() override { release(); }

    // 0 even when the platform sprite could not be made; draw then says -4.
    int init(plat::gfx::Device* target);
    int setRegion(TextureRegion* image);
    void clearRegion() { region = nullptr; }
    void release();
    int draw() override;

    TextureRegion* region = nullptr;
};
