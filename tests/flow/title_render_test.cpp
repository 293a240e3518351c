#include <gtest/gtest.h>

#include <cstdlib>

#include "png_artifact.h"
#include "real_program.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb at(const std::vector<std::uint8_t>& pixels, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

// Pixels of the box that are grey at least `level` bright: the white face of
// a text, dimmed by its alpha over what lies behind it.
int lightGreyPixels(const std::vector<std::uint8_t>& pixels, int left, int top, int right, int bottom, int level)
{
    int light = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Rgb c = at(pixels, x, y);
            const bool grey = std::abs(c.r - c.g) < 40 && std::abs(c.g - c.b) < 40;
            if (grey && c.r >= level && c.g >= level && c.b >= level) ++light;
        }
    return light;
}

}  // namespace

TEST(TitleOnTheRealBackEnd, ShowsThePictureBothItemsAndTheVersion)
{
    const RealRun run = runRealProgram({}, "TitleScene");
    ASSERT_TRUE(run.captured);
    ASSERT_EQ(run.pixels.size(), 800u * 600u * 4u);
    savePngArtifact("title_screen.png", 800, 600, run.pixels);

    // The picture covers the whole back buffer: no pixel is left black.
    int black = 0;
    for (int y = 0; y < 600; y += 10)
        for (int x = 0; x < 800; x += 10) {
            const Rgb c = at(run.pixels, x, y);
            if (c.r + c.g + c.b == 0) ++black;
        }
    EXPECT_LT(black, 10);
    // "NPC対戦" is selected and white, "2P対戦" at half alpha a lighter
    // grey than the panel behind it but nowhere white; then the version.
    EXPECT_GT(lightGreyPixels(run.pixels, 320, 390, 320 + 7 * 24, 422, 230), 150);
    EXPECT_GT(lightGreyPixels(run.pixels, 320, 440, 320 + 6 * 24, 472, 120), 150);
    EXPECT_EQ(lightGreyPixels(run.pixels, 320, 440, 320 + 6 * 24, 472, 230), 0);
    EXPECT_GT(lightGreyPixels(run.pixels, 600, 550, 600 + 12 * 12, 566, 230), 30);
}
