/*
 * Forwards each factory call to the gfxx library of the current host and returns its result
 * unchanged. Nothing is checked or stored here, so argument rules and the ownership of what is
 * created are that library's matter. The host is asked for at each call instead of being cached.
 */
#include "platform/gfxx/api.h"

#include "platform/gfxx/library.h"
#include "platform/host.h"

namespace plat::gfxx {

Result createSprite(gfx::Device* device, Sprite** sprite) { return host().gfxx().createSprite(device, sprite); }

Result createFontIndirect(gfx::Device* device, const FontDesc* desc, Font** font)
{
    return host().gfxx().createFontIndirect(device, desc, font);
}

Result createTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels,
                     std::uint32_t usage, std::uint32_t format, std::uint32_t pool, gfx::Texture** texture)
{
    return host().gfxx().createTexture(device, width, height, mipLevels, usage, format, pool, texture);
}

Result createTextureFromFileEx(gfx::Device* device, const char* path, std::uint32_t width, std::uint32_t height,
                               std::uint32_t mipLevels, std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                               std::uint32_t filter, std::uint32_t mipFilter, gfx::Color colorKey, ImageInfo* info,
                               void* palette, gfx::Texture** texture)
{
    // Many neighbouring arguments share one integer type, so a swapped pair would still compile;
    // keep the order equal to the declaration.
    return host().gfxx().createTextureFromFileEx(device, path, width, height, mipLevels, usage, format, pool, filter,
                                                 mipFilter, colorKey, info, palette, texture);
}

}  // namespace plat::gfxx
