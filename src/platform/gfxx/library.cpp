/*
 * Creates sprites, fonts and textures for a back end that supplies only the text rasterizer.
 * Sprite and font creation clear the output before checking the remaining arguments, so a failed
 * call leaves it null; texture calls are passed on to the texture loader functions with their
 * checks left to them.
 */
#include "platform/gfxx/library.h"

namespace plat::gfxx {

Result Library::createSprite(gfx::Device* device, Sprite** sprite)
{
    if (sprite == nullptr) return INVALID_CALL;
    *sprite = nullptr;
    if (device == nullptr) return INVALID_CALL;
    *sprite = new Sprite(device);
    return OK;
}

Result Library::createFontIndirect(gfx::Device* device, const FontDesc* desc, Font** font)
{
    if (font == nullptr) return INVALID_CALL;
    *font = nullptr;
    // Passing this check also guarantees that desc can be dereferenced below. The font keeps a
    // reference to the rasterizer, which must therefore outlive it.
    if (const Result r = checkFont(device, desc); failed(r)) return r;
    *font = new Font(device, *desc, textRasterizer());
    return OK;
}

Result Library::checkFont(gfx::Device* device, const FontDesc* desc)
{
    // A height of either sign is accepted; only zero is refused. Arguments are tested before the
    // rasterizer is asked about the face.
    if (device == nullptr || desc == nullptr || desc->height == 0) return INVALID_CALL;
    return textRasterizer().available(*desc) ? OK : NOT_AVAILABLE;
}

Result Library::createTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels,
                              std::uint32_t usage, std::uint32_t format, std::uint32_t pool, gfx::Texture** texture)
{
    return makeTexture(device, width, height, mipLevels, usage, format, pool, texture);
}

// The unnamed palette argument is ignored; everything else is forwarded.
Result Library::createTextureFromFileEx(gfx::Device* device, const char* path, std::uint32_t width,
                                        std::uint32_t height, std::uint32_t mipLevels, std::uint32_t usage,
                                        std::uint32_t format, std::uint32_t pool, std::uint32_t filter,
                                        std::uint32_t mipFilter, gfx::Color colorKey, ImageInfo* info, void*,
                                        gfx::Texture** texture)
{
    return loadTextureFile(device, path, width, height, mipLevels, usage, format, pool, filter, mipFilter, colorKey,
                           info, texture);
}

}  // namespace plat::gfxx
