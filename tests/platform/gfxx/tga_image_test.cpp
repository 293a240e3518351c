/*
 * Checks the TGA decoder on pictures built in memory: row order, 24-bit and 32-bit pixels,
 * run-length packed grey data, and the two different errors for broken data and for a file that
 * cannot be opened. The decoded image is compared pixel by pixel, and its reported file format and
 * alpha flag are checked too.
 */
#include "platform/gfxx/tga_image.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gfx/device_constants.h"
#include "tga_bytes.h"

using namespace plat::gfxx;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Rows are packed without padding. The four bytes lie as blue, green, red, alpha, which a
// little-endian read turns into 0xAARRGGBB.
std::uint32_t pixel(const Image& image, std::uint32_t x, std::uint32_t y)
{
    std::uint32_t v = 0;
    std::memcpy(&v, image.bgra.data() + (y * image.width + x) * 4, 4);
    return v;
}

// The marks sit in opposite corners, index 5 being x = 2, y = 1 in a row of three, so a flipped
// image cannot pass.
TgaPicture corners()
{
    TgaPicture p = solidPicture(3, 2, 0xFF000000);
    p.pixels[0] = 0xFFFF0000;  // top-left red
    p.pixels[5] = 0x800000FF;  // bottom-right blue, half transparent
    return p;
}

}  // namespace

TEST(TgaImage, RowsComeOutFromTheTopWhateverTheOrigin)
{
    for (const bool topOrigin : {false, true}) {
        Image image;
        ASSERT_EQ(decodeTga(bytesOf(tgaBytes(corners(), 32, topOrigin)), &image), plat::OK);
        EXPECT_EQ(image.width, 3u);
        EXPECT_EQ(image.height, 2u);
        EXPECT_EQ(pixel(image, 0, 0), 0xFFFF0000u);
        EXPECT_EQ(pixel(image, 2, 1), 0x800000FFu);
        EXPECT_EQ(image.fileFormat, plat::gfx::D3DFMT_A8R8G8B8);
        EXPECT_TRUE(image.hasAlpha);
    }
}

TEST(TgaImage, TwentyFourBitPixelsAreOpaque)
{
    Image image;
    ASSERT_EQ(decodeTga(bytesOf(tgaBytes(corners(), 24)), &image), plat::OK);
    // The source pixel has alpha 0x80, which 24 bits cannot store, so it must come back as 0xFF.
    EXPECT_EQ(pixel(image, 2, 1), 0xFF0000FFu);
    EXPECT_EQ(image.fileFormat, plat::gfx::D3DFMT_R8G8B8);
    EXPECT_FALSE(image.hasAlpha);
}

TEST(TgaImage, RunLengthAndGreyFiles)
{
    // Two pixels: one run packet of 2 grey 0x40 values, then a raw one.
    std::string grey(18, '\0');
    // Header bytes: type 11 is run-length packed grey, followed by width 3, height 1 and 8 bits
    // per pixel.
    grey[2] = 11;
    grey[12] = 3;
    grey[14] = 1;
    grey[16] = 8;
    // In 0x81 the high bit marks a run and the low seven bits plus one give its length, 2. 0x00
    // announces one raw pixel.
    grey += std::string{static_cast<char>(0x81), 0x40, 0x00, static_cast<char>(0xC0)};
    Image image;
    ASSERT_EQ(decodeTga(bytesOf(grey), &image), plat::OK);
    EXPECT_EQ(pixel(image, 0, 0), 0xFF404040u);
    EXPECT_EQ(pixel(image, 1, 0), 0xFF404040u);
    EXPECT_EQ(pixel(image, 2, 0), 0xFFC0C0C0u);
    EXPECT_EQ(image.fileFormat, plat::gfx::D3DFMT_L8);

    grey.pop_back();  // the raw packet's pixel is missing
    EXPECT_EQ(decodeTga(bytesOf(grey), &image), plat::INVALID_DATA);
}

TEST(TgaImage, AMissingFileIsNotBadData)
{
    Image image;
    EXPECT_EQ(readTgaFile("/nonexistent/quell/none.tga", &image), plat::FAIL);
}
