/*
 * Keeps a pixel rectangle and derives its far edges and texture coordinates from it. The setters
 * for texture, origin and size store their values alone, so the derived fields stay as they were
 * until updateCoordinates runs; setRect does both in that order.
 */
#include "media/graphics/texture_region.h"

#include "media/graphics/texture.h"

int TextureRegion::init(Texture* source, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
    // A null source returns before the rectangle is touched, so the old texture and numbers stay.
    if (setTexture(source) != 0) return -1;
    setRect(left, top, w, h);
    return 0;
}

void TextureRegion::clear() { *this = TextureRegion(nullptr, 0, 0, 0, 0); }

int TextureRegion::setTexture(Texture* source)
{
    if (source == nullptr) return -1;
    texture = source;
    return 0;
}

void TextureRegion::setOrigin(std::int32_t left, std::int32_t top)
{
    x = left;
    y = top;
}

void TextureRegion::setSize(std::int32_t w, std::int32_t h)
{
    width = w;
    height = h;
}

void TextureRegion::setRectFields(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
    setOrigin(left, top);
    setSize(w, h);
}

void TextureRegion::setRect(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
    setRectFields(left, top, w, h);
    updateCoordinates();
}

void TextureRegion::updateCoordinates()
{
    // Added in 64 bits because x + width can overflow 32.
    right = static_cast<std::int32_t>(std::int64_t{x} + width);
    bottom = static_cast<std::int32_t>(std::int64_t{y} + height);
    const std::uint32_t imageWidth = texture != nullptr ? texture->getWidth() : 0;
    const std::uint32_t imageHeight = texture != nullptr ? texture->getHeight() : 0;
    // A texture without an image size (a created one) gives coordinates 0;
    // only sprites draw such regions, and they use the pixel rectangle.
    auto divide = [](std::int32_t pixels, std::uint32_t size) {
        return size == 0 ? 0.0f : static_cast<float>(static_cast<double>(pixels) / static_cast<double>(size));
    };
    // In an image 256 pixels wide, x 64 and width 128 give right 192, u0 0.25 and u1 0.75.
    u0 = divide(x, imageWidth);
    v0 = divide(y, imageHeight);
    u1 = divide(right, imageWidth);
    v1 = divide(bottom, imageHeight);
}

void TextureRegion::getRect(plat::win::Rect* out) const
{
    if (out != nullptr) *out = plat::win::Rect{x, y, right, bottom};
}
