#pragma once

#include <cstdint>

#include "platform/gfx/device.h"
#include "platform/result.h"

namespace plat::gfxx {

// What an image file holds, whatever texture was made from it.
struct ImageInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t depth = 0;
    std::uint32_t mipLevels = 0;
    std::uint32_t format = 0;
    std::uint32_t resourceType = 0;
    std::uint32_t imageFileFormat = 0;
    bool operator==(const ImageInfo&) const = default;
};

// A texture for a requested size, format and chain: 0 or D3DX_DEFAULT sides
// become 256, an unknown or unsupported format A8R8G8B8, 0 or D3DX_DEFAULT
// levels a full chain.
Result makeTexture(gfx::Device* device, std::uint32_t width, std::uint32_t height, std::uint32_t mipLevels,
                   std::uint32_t usage, std::uint32_t format, std::uint32_t pool, gfx::Texture** texture);

// A texture from a TGA file. Default sides round the file's up to powers of
// two (D3DX_DEFAULT_NONPOW2 keeps them); the image is copied 1:1 into the
// top-left corner and the rest is transparent black, as no filtering is
// done: other filters fail when the sizes differ. Texels equal to a non-zero
// colour key become transparent black; lower levels are point-sampled.
Result loadTextureFile(gfx::Device* device, const char* path, std::uint32_t width, std::uint32_t height,
                       std::uint32_t mipLevels, std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                       std::uint32_t filter, std::uint32_t mipFilter, gfx::Color colorKey, ImageInfo* info,
                       gfx::Texture** texture);

}  // namespace plat::gfxx
