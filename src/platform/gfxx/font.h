#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/device.h"
#include "platform/gfxx/text_rasterizer.h"
#include "platform/ref_counted.h"
#include "platform/result.h"

namespace plat::gfxx {

class Sprite;

struct FontDesc {
    std::int32_t height = 0;
    std::uint32_t width = 0;
    std::uint32_t weight = 0;
    std::uint32_t mipLevels = 0;
    std::int32_t italic = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outputPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};

// Text drawn through a sprite: the line is rasterised into a texture of
// white texels whose alpha is the glyph coverage, made again only when the
// text changes, and drawn at the rectangle's top-left corner (the origin
// without one) so the sprite's transform and colour apply.
class Font : public RefCounted {
public:
    Font(gfx::Device* device, const FontDesc& desc, TextRasterizer& rasterizer);

    virtual Result getDesc(FontDesc* desc);
    // count -1: up to the terminating NUL. Returns the height drawn, 0 when
    // nothing was. Without a sprite the font uses one of its own.
    virtual std::int32_t drawText(Sprite* sprite, const char* text, std::int32_t count, const win::Rect* rect,
                                  std::uint32_t format, gfx::Color color);

    // Bytes drawText takes: never past the terminator, whatever the count
    // says; 0 for no text.
    static std::size_t textLength(const char* text, std::int32_t count);

protected:
    ~Font() override;

private:
    bool prepare(std::string_view text);

    gfx::Device* device_;
    FontDesc desc_;
    TextRasterizer& rasterizer_;
    std::string preparedText_;
    gfx::Texture* texture_ = nullptr;
    std::uint32_t textWidth_ = 0;
    std::uint32_t textHeight_ = 0;
};

}  // namespace plat::gfxx
