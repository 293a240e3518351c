#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Measures of 800 x 600 RGBA captures (rows from the top).

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline Rgb colourAt(const std::vector<std::uint8_t>& pixels, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

// One pixel's red + green + blue.
inline int brightness(const std::vector<std::uint8_t>& pixels, int x, int y)
{
    const Rgb c = colourAt(pixels, x, y);
    return c.r + c.g + c.b;
}

// How white a colour is: its weakest channel.
inline int whiteness(Rgb c) { return std::min({c.r, c.g, c.b}); }

// The mean of a measure of the pixels of a box, on a 4-pixel grid.
template <class Measure>
double meanOverBox(int left, int top, int right, int bottom, Measure measure)
{
    double sum = 0;
    int n = 0;
    for (int y = top; y < bottom; y += 4)
        for (int x = left; x < right; x += 4) {
            sum += measure(x, y);
            ++n;
        }
    return sum / n;
}

inline double meanBrightness(const std::vector<std::uint8_t>& pixels, int left, int top, int right, int bottom)
{
    return meanOverBox(left, top, right, bottom, [&](int x, int y) { return brightness(pixels, x, y); });
}

inline double meanWhiteness(const std::vector<std::uint8_t>& pixels, int left, int top, int right, int bottom)
{
    return meanOverBox(left, top, right, bottom, [&](int x, int y) { return whiteness(colourAt(pixels, x, y)); });
}

// The standard deviation of the brightness over a box: 0 for a flat colour.
inline double brightnessSpread(const std::vector<std::uint8_t>& pixels, int left, int top, int right, int bottom)
{
    const double mean = meanBrightness(pixels, left, top, right, bottom);
    return std::sqrt(meanOverBox(left, top, right, bottom, [&](int x, int y) {
        const double d = brightness(pixels, x, y) - mean;
        return d * d;
    }));
}

// The mean change of brightness from one capture to another over a box.
inline double meanChange(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int left, int top,
                         int right, int bottom)
{
    return meanOverBox(left, top, right, bottom,
                       [&](int x, int y) { return std::abs(brightness(a, x, y) - brightness(b, x, y)); });
}

// How many more pixels of a kind a box holds in `after` than in `before`
// (negative for fewer), every pixel counted.
template <class Kind>
int pixelsGained(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, int left, int top,
                 int right, int bottom, Kind kind)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += (kind(colourAt(after, x, y)) ? 1 : 0) - (kind(colourAt(before, x, y)) ? 1 : 0);
    return n;
}

// The pixels of a box whose colour differs between two captures.
inline int pixelsDiffering(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int left, int top,
                           int right, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (!(colourAt(a, x, y) == colourAt(b, x, y))) ++n;
    return n;
}
