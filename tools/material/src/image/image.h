#pragma once

#include <cstdint>
#include <vector>

#include "image/color.h"

namespace material {

// An RGBA picture in floating point, row 0 at the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Lays `c` over the pixel with the given coverage ("over" compositing).
    void blend(int x, int y, Color c, float coverage = 1.0f);
    // Adds light to the colour (clamped), keeping alpha: glow images are painted
    // this way on opaque black, which adds nothing under additive blending.
    void addLight(int x, int y, Color c, float coverage = 1.0f);
    // Lays another image over this one with its top-left corner at (x, y).
    void compose(const Image& top, int x, int y);
    // Bilinear sample with edge clamping; u, v in pixels.
    Color sample(float u, float v) const;
    // Bilinear sample that wraps around the edges; u, v in [0, 1) repeat.
    Color sampleWrapped(float u, float v) const;

    // Every pixel as 8-bit B, G, R, A, rows from the top.
    std::vector<std::uint8_t> toBgra8() const;
    // Every pixel as 8-bit R, G, B, A, rows from the top.
    std::vector<std::uint8_t> toRgba8() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// A box-filtered copy `factor` times smaller in each direction.
Image downsample(const Image& image, int factor);
// A resized copy (bilinear), for thumbnails.
Image resized(const Image& image, int width, int height);

}  // namespace material
