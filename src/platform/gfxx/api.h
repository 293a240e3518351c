/*
 * Declares free functions that create sprites, fonts and textures for a device, so a caller needs
 * no library object at hand. Each one reports through its Result and takes the address for the new
 * object as its last parameter. The includes bring in the headers these signatures draw on.
 */
#pragma once

#include <cstdint>

#include "platform/gfxx/font.h"
#include "platform/gfxx/sprite.h"
#include "platform/gfxx/texture_loader.h"

// The utility library's factories, through the installed host.
namespace plat::gfxx {

Result createSprite(gfx::Device* device, Sprite** sprite);
Result createFontIndirect(gfx::Device* device, const FontDesc* desc, Font** font);
Result createTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels,
                     std::uint32_t usage, std::uint32_t format, std::uint32_t pool, gfx::Texture** texture);
Result createTextureFromFileEx(gfx::Device* device, const char* path, std::uint32_t width, std::uint32_t height,
                               std::uint32_t mipLevels, std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                               std::uint32_t filter, std::uint32_t mipFilter, gfx::Color colorKey, ImageInfo* info,
                               void* palette, gfx::Texture** texture);

}  // namespace plat::gfxx
