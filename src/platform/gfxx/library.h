#pragma once

#include <cstdint>

#include "platform/gfx/device.h"
#include "platform/gfxx/font.h"
#include "platform/gfxx/sprite.h"
#include "platform/gfxx/text_rasterizer.h"
#include "platform/gfxx/texture_loader.h"
#include "platform/result.h"

namespace plat::gfxx {

// The host's utility library: the factories of sprites, fonts and textures,
// which a back end can watch. Only the glyphs differ between back ends.
class Library {
public:
    virtual ~Library() = default;

    virtual Result createSprite(gfx::Device* device, Sprite** sprite);
    // NOT_AVAILABLE when the face cannot be drawn.
    virtual Result createFontIndirect(gfx::Device* device, const FontDesc* desc, Font** font);
    virtual Result createTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height,
                                 std::uint32_t mipLevels, std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                                 gfx::Texture** texture);
    virtual Result createTextureFromFileEx(gfx::Device* device, const char* path, std::uint32_t width,
                                           std::uint32_t height, std::uint32_t mipLevels, std::uint32_t usage,
                                           std::uint32_t format, std::uint32_t pool, std::uint32_t filter,
                                           std::uint32_t mipFilter, gfx::Color colorKey, ImageInfo* info, void* palette,
                                           gfx::Texture** texture);

protected:
    virtual TextRasterizer& textRasterizer() = 0;
    // Whether a font can be made for the description.
    Result checkFont(gfx::Device* device, const FontDesc* desc);
};

}  // namespace plat::gfxx
