#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Brightness of an 800 x 600 RGBA capture: one pixel's red + green + blue.
inline int brightness(const std::vector<std::uint8_t>& pixels, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
    return pixels[i] + pixels[i + 1] + pixels[i + 2];
}

// Mean brightness of a box, on a 4-pixel grid.
inline double meanBrightness(const std::vector<std::uint8_t>& pixels, int left, int top, int right, int bottom)
{
    double sum = 0;
    int n = 0;
    for (int y = top; y < bottom; y += 4)
        for (int x = left; x < right; x += 4) {
            sum += brightness(pixels, x, y);
            ++n;
        }
    return sum / n;
}
