/*
 * Creates textures on a device, either blank or filled from a TGA file. Both entry points turn the
 * requested sides, level count and format into concrete values through the same helpers before
 * they call the device. Loading decodes the whole file first, creates the texture, fills level 0
 * under a lock and then derives the lower levels by reading level 0 back, so that order matters.
 * The caller's pointer is cleared early, and a loaded texture is handed over only once it is
 * complete.
 */
#include "platform/gfxx/texture_loader.h"

#include <algorithm>
#include <cstring>

#include "platform/gfxx/constants.h"
#include "platform/gfxx/tga_image.h"

namespace plat::gfxx {

namespace {

// Doubles from 1 until n is reached: 200 gives 256, 256 stays 256 and 0 gives 1. n must not exceed
// 2^31, or p would wrap to zero and the loop would not end; decoded image sides stay at or below
// 4096.
std::uint32_t powerOfTwoAtLeast(std::uint32_t n)
{
    std::uint32_t p = 1;
    while (p < n) p *= 2;
    return p;
}

std::uint32_t sideFor(std::uint32_t requested, std::uint32_t imageSide)
{
    if (requested == 0 || requested == D3DX_DEFAULT) return powerOfTwoAtLeast(imageSide);
    if (requested == D3DX_DEFAULT_NONPOW2) return imageSide;
    return requested;
}

// The result is one of two 32-bit formats whatever was asked for. copyImage and pointSampleLevels
// rely on this when they treat a texel as 4 bytes.
std::uint32_t textureFormat(std::uint32_t requested, bool imageHasAlpha)
{
    if (requested == gfx::D3DFMT_X8R8G8B8 || requested == gfx::D3DFMT_A8R8G8B8) return requested;
    if (requested == gfx::D3DFMT_UNKNOWN && !imageHasAlpha) return gfx::D3DFMT_X8R8G8B8;
    return gfx::D3DFMT_A8R8G8B8;
}

// Zero survives the later clamp to the chain length, so it reaches the device as the request for a
// full chain.
std::uint32_t levelsFor(std::uint32_t requested) { return requested == D3DX_DEFAULT ? 0 : requested; }

void copyImage(const Image& image, gfx::Color colorKey, const gfx::LockedRect& top, std::uint32_t width,
               std::uint32_t height)
{
    auto* out = static_cast<std::uint8_t*>(top.bits);
    const std::uint32_t rows = std::min(height, image.height);
    // Cropped to the narrower of image and texture, so a row never spills into the next one.
    const std::size_t rowBytes = std::size_t{std::min(width, image.width)} * 4;
    // Clearing comes first because the image may cover only part of the level. Rows are stepped by
    // pitch, which may be larger than width * 4.
    for (std::uint32_t y = 0; y < height; ++y)
        std::memset(out + std::size_t{y} * static_cast<std::size_t>(top.pitch), 0, std::size_t{width} * 4);
    for (std::uint32_t y = 0; y < rows; ++y) {
        std::uint8_t* row = out + std::size_t{y} * static_cast<std::size_t>(top.pitch);
        std::memcpy(row, image.bgra.data() + std::size_t{y} * image.width * 4, rowBytes);
        if (colorKey == 0) continue;
        for (std::size_t x = 0; x < rowBytes; x += 4) {
            gfx::Color texel = 0;
            std::memcpy(&texel, row + x, 4);
            // The key is compared with the whole texel, alpha included: 0xFFFF00FF matches the
            // bytes FF 00 FF FF, but not the same colour with another alpha.
            if (texel == colorKey) std::memset(row + x, 0, 4);
        }
    }
}

void pointSampleLevels(gfx::Texture* texture)
{
    gfx::LockedRect top;
    // Level 0 stays locked for reading while the lower levels are written. A failed lock is not
    // reported; the texture keeps the levels filled so far.
    if (failed(texture->lockRect(0, &top, nullptr, gfx::D3DLOCK_READONLY))) return;
    for (std::uint32_t level = 1; level < texture->getLevelCount(); ++level) {
        gfx::SurfaceDesc desc;
        gfx::LockedRect lower;
        if (failed(texture->getLevelDesc(level, &desc)) || failed(texture->lockRect(level, &lower, nullptr, 0))) break;
        const std::uint32_t step = 1u << level;
        for (std::uint32_t y = 0; y < desc.height; ++y)
            for (std::uint32_t x = 0; x < desc.width; ++x) {
                // At level 2 the step is 4, so texel (3, 1) is taken from (12, 4) of level 0. The
                // clamp keeps the source inside level 0.
                const std::uint32_t sx = std::min(x * step, texture->width() - 1);
                const std::uint32_t sy = std::min(y * step, texture->height() - 1);
                std::memcpy(
                    static_cast<std::uint8_t*>(lower.bits) + std::size_t{y} * lower.pitch + std::size_t{x} * 4,
                    static_cast<const std::uint8_t*>(top.bits) + std::size_t{sy} * top.pitch + std::size_t{sx} * 4, 4);
            }
        texture->unlockRect(level);
    }
    texture->unlockRect(0);
}

}  // namespace

Result makeTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels,
                   std::uint32_t usage, std::uint32_t format, std::uint32_t pool, gfx::Texture** texture)
{
    if (texture == nullptr) return INVALID_CALL;
    *texture = nullptr;
    if (device == nullptr) return INVALID_CALL;
    const std::uint32_t w = width == 0 || width == D3DX_DEFAULT ? 256 : width;
    const std::uint32_t h = height == 0 || height == D3DX_DEFAULT ? 256 : height;
    const std::uint32_t levels = std::min(levelsFor(mipLevels), gfx::Texture::fullChainLength(w, h));
    // There is no image to consult, so alpha is assumed and an unknown format becomes A8R8G8B8.
    return device->createTexture(w, h, levels, usage, textureFormat(format, true), pool, texture, nullptr);
}

Result loadTextureFile(gfx::Device* device, const char* path, std::uint32_t width, std::uint32_t height,
                       std::uint32_t mipLevels, std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                       std::uint32_t filter, std::uint32_t, gfx::Color colorKey, ImageInfo* info,
                       gfx::Texture** texture)
{
    if (texture == nullptr) return INVALID_CALL;
    *texture = nullptr;
    if (device == nullptr || path == nullptr) return INVALID_CALL;
    Image image;
    if (const Result r = readTgaFile(path, &image); failed(r)) return r;

    const std::uint32_t w = sideFor(width, image.width);
    const std::uint32_t h = sideFor(height, image.height);
    const bool resized = w != image.width || h != image.height;
    // Only the low byte of filter selects the method. A 200 by 100 file with default sides becomes
    // 256 by 128, so it needs D3DX_FILTER_NONE.
    if (resized && (filter & 0xFF) != D3DX_FILTER_NONE) return NOT_AVAILABLE;
    const std::uint32_t levels = std::min(levelsFor(mipLevels), gfx::Texture::fullChainLength(w, h));

    gfx::Texture* made = nullptr;
    if (const Result r =
            device->createTexture(w, h, levels, usage, textureFormat(format, image.hasAlpha), pool, &made, nullptr);
        failed(r))
        return r;
    gfx::LockedRect top;
    if (const Result r = made->lockRect(0, &top, nullptr, 0); failed(r)) {
        made->release();
        return r;
    }
    copyImage(image, colorKey, top, w, h);
    // Level 0 must be unlocked here because pointSampleLevels locks it again.
    made->unlockRect(0);
    pointSampleLevels(made);

    if (info != nullptr)
        *info = ImageInfo{image.width, image.height, 1, 1, image.fileFormat, D3DRTYPE_TEXTURE, D3DXIFF_TGA};
    *texture = made;
    return OK;
}

}  // namespace plat::gfxx
