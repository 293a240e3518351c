/*
 * Draws one region of a texture through the base class's platform sprite, between beginDraw and
 * endDraw. init releases the old region, so setRegion has to follow it.
 */
#include "media/graphics/image_sprite.h"

#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

ImageSprite::ImageSprite(plat::gfx::Device* target) { init(target); }

ImageSprite::ImageSprite(plat::gfx::Device* target, TextureRegion* image)
{
    init(target);
    if (target != nullptr) setRegion(image);
}

int ImageSprite::init(plat::gfx::Device* target)
{
    if (target == nullptr) return -1;
    release();
    Sprite::init(target);
    return 0;
}

int ImageSprite::setRegion(TextureRegion* image)
{
    if (image == nullptr) return -1;
    region = image;
    return 0;
}

void ImageSprite::release()
{
    Sprite::release();
    clearRegion();
}

int ImageSprite::draw()
{
    // A missing region is reported through beginDraw, and a nonzero result leaves before region is
    // used.
    if (const int r = beginDraw(region != nullptr); r != 0) return r;
    plat::win::Rect source;
    region->getRect(&source);
    Texture* image = region->getTexture();
    // A region without a texture passes null on instead of dereferencing it.
    sprite->draw(image != nullptr ? image->getTexture() : nullptr, &source, nullptr, nullptr, colour);
    return endDraw();
}
