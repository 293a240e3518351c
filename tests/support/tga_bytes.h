#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small TGA files for tests, built in memory. Pixels are 0xAARRGGBB, rows
// from the top.
struct TgaPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

// An uncompressed 32-bit (or 24-bit) true-colour file; stored bottom-up
// unless topOrigin.
inline std::string tgaBytes(const TgaPicture& picture, int bits = 32, bool topOrigin = false)
{
    std::string out(18, '\0');
    out[2] = 2;
    out[12] = static_cast<char>(picture.width & 0xFF);
    out[13] = static_cast<char>(picture.width >> 8);
    out[14] = static_cast<char>(picture.height & 0xFF);
    out[15] = static_cast<char>(picture.height >> 8);
    out[16] = static_cast<char>(bits);
    out[17] = static_cast<char>((bits == 32 ? 8 : 0) | (topOrigin ? 0x20 : 0));
    for (std::uint32_t row = 0; row < picture.height; ++row) {
        const std::uint32_t y = topOrigin ? row : picture.height - 1 - row;
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.pixels[y * picture.width + x];
            out.push_back(static_cast<char>(p & 0xFF));
            out.push_back(static_cast<char>((p >> 8) & 0xFF));
            out.push_back(static_cast<char>((p >> 16) & 0xFF));
            if (bits == 32) out.push_back(static_cast<char>(p >> 24));
        }
    }
    return out;
}

// One colour everywhere.
inline TgaPicture solidPicture(std::uint32_t width, std::uint32_t height, std::uint32_t argb)
{
    return TgaPicture{width, height, std::vector<std::uint32_t>(std::size_t{width} * height, argb)};
}
