#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace plat::gfxx {

// A decoded image: rows from the top, 4 bytes a pixel in B, G, R, A order.
struct Image {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> bgra;
    std::uint32_t fileFormat = 0;  // the file's own pixel format
    bool hasAlpha = false;
};

// The largest side a texture file may have.
inline constexpr std::uint32_t MAX_IMAGE_SIDE = 4096;

// A TGA file through the game's file lookup: uncompressed or run-length
// true-colour (15, 16, 24, 32 bits) or grey (8 bits). FAIL when the file
// does not open, INVALID_DATA when it is not such an image or is cut short.
Result readTgaFile(std::string_view path, Image* image);
// The same for bytes already in memory.
Result decodeTga(const std::vector<std::uint8_t>& bytes, Image* image);

}  // namespace plat::gfxx
