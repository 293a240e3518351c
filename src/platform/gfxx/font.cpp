/*
 * Draws text by rasterising the whole string into one texture and handing that to a sprite as a
 * single image. drawText measures the string, prepare builds or reuses the texture, and the sprite
 * draws it. Only the latest string is cached, so drawing two strings in turn rebuilds the texture
 * each time.
 */
#include "platform/gfxx/font.h"

#include <cstring>

#include "platform/gfxx/constants.h"
#include "platform/gfxx/sprite.h"

namespace plat::gfxx {

Font::Font(gfx::Device* device, const FontDesc& desc, TextRasterizer& rasterizer)
    : device_(device), desc_(desc), rasterizer_(rasterizer)
{
    // Keeps the device alive for as long as the font may need it to create a texture.
    device_->addRef();
}

Font::~Font()
{
    if (texture_ != nullptr) texture_->release();
    device_->release();
}

Result Font::getDesc(FontDesc* desc)
{
    if (desc == nullptr) return INVALID_CALL;
    *desc = desc_;
    return OK;
}

std::size_t Font::textLength(const char* text, std::int32_t count)
{
    if (text == nullptr) return 0;
    // A negative count means the text runs to its terminator; otherwise count is an upper limit.
    // With a count of 4, "abcdef" gives 4 and "ab" gives 2.
    return count < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(count));
}

bool Font::prepare(std::string_view text)
{
    if (texture_ != nullptr && text == preparedText_) return true;
    // The old texture and its text go first, so a failure further down leaves an empty cache and
    // not a false match for the next call.
    if (texture_ != nullptr) texture_->release();
    texture_ = nullptr;
    preparedText_.clear();

    TextImage image;
    if (!rasterizer_.rasterize(desc_, text, image) || image.width == 0 || image.height == 0) return false;
    gfx::Texture* made = nullptr;
    if (failed(device_->createTexture(image.width, image.height, 1, 0, gfx::D3DFMT_A8R8G8B8, gfx::D3DPOOL_MANAGED,
                                      &made, nullptr)))
        return false;
    gfx::LockedRect locked;
    if (failed(made->lockRect(0, &locked, nullptr, 0))) {
        made->release();
        return false;
    }
    auto* texels = static_cast<std::uint8_t*>(locked.bits);
    for (std::uint32_t y = 0; y < image.height; ++y)
        for (std::uint32_t x = 0; x < image.width; ++x) {
            // Rows are stepped by the locked pitch, which may be larger than width * 4.
            std::uint8_t* t = texels + std::size_t{y} * static_cast<std::size_t>(locked.pitch) + std::size_t{x} * 4;
            // Texels are white with the coverage as alpha, so the cached texture holds no text
            // colour and need not be rebuilt when the colour changes.
            t[0] = t[1] = t[2] = 0xFF;
            t[3] = image.coverage[std::size_t{y} * image.width + x];
        }
    made->unlockRect(0);
    texture_ = made;
    textWidth_ = image.width;
    textHeight_ = image.height;
    preparedText_.assign(text);
    return true;
}

std::int32_t Font::drawText(Sprite* sprite, const char* text, std::int32_t count, const win::Rect* rect, std::uint32_t,
                            gfx::Color color)
{
    const std::size_t length = textLength(text, count);
    if (length == 0 || !prepare(std::string_view(text, length))) return 0;

    Sprite* own = nullptr;
    // Without a sprite from the caller, a temporary one is begun and ended around this draw. A
    // caller's sprite is used as it stands, and its begin and end stay with the caller.
    if (sprite == nullptr) {
        own = new Sprite(device_);
        own->begin(D3DXSPRITE_ALPHABLEND);
        sprite = own;
    }
    // Only the rectangle's left and top count; the text is neither wrapped nor clipped to it.
    const Vector3 position{rect != nullptr ? static_cast<float>(rect->left) : 0.0f,
                           rect != nullptr ? static_cast<float>(rect->top) : 0.0f, 0.0f};
    const win::Rect source{0, 0, static_cast<std::int32_t>(textWidth_), static_cast<std::int32_t>(textHeight_)};
    Result drawn = sprite->draw(texture_, &source, nullptr, &position, color);
    if (own != nullptr) {
        const Result ended = own->end();
        // A failing end makes the whole draw fail, but an earlier draw error is kept.
        if (succeeded(drawn)) drawn = ended;
        own->release();
    }
    return succeeded(drawn) ? static_cast<std::int32_t>(textHeight_) : 0;
}

}  // namespace plat::gfxx
