/*
 * Holds float pixels and does the compositing, sampling and scaling on them. Colours stay
 * unpremultiplied, so blend and downsample weight them by alpha and divide it out again. at does
 * no bounds check; blend and addLight test the position first, which lets painters pass
 * coordinates outside the picture. resized combines downsample with sample, and rounding to bytes
 * happens only in toBgra8 and toRgba8.
 */
#include "image/image.h"

#include <algorithm>
#include <cmath>

namespace material {

namespace {

// Clamping comes first because a value above 1 would wrap round in eight bits. Halves round up:
// 0.5 gives 127.5 and so 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill)
{
}

void Image::blend(int x, int y, Color c, float coverage)
{
    if (!contains(x, y)) return;
    const float a = clamp01(c.a * coverage);
    if (a <= 0.0f) return;
    Color& d = at(x, y);
    const float outA = a + d.a * (1.0f - a);
    if (outA <= 0.0f) return;
    // The share of the old pixel that still shows. Over a fully transparent pixel it is 0, so the
    // result is exactly the new colour; white at alpha 0.5 over opaque black gives 0.5 grey with
    // alpha 1.
    const float keep = d.a * (1.0f - a);
    d.r = (c.r * a + d.r * keep) / outA;
    d.g = (c.g * a + d.g * keep) / outA;
    d.b = (c.b * a + d.b * keep) / outA;
    d.a = outA;
}

void Image::addLight(int x, int y, Color c, float coverage)
{
    if (!contains(x, y)) return;
    // The colour's alpha acts as brightness here and is not stored.
    const float k = c.a * coverage;
    if (k <= 0.0f) return;
    Color& d = at(x, y);
    d.r = std::min(d.r + c.r * k, 1.0f);
    d.g = std::min(d.g + c.g * k, 1.0f);
    d.b = std::min(d.b + c.b * k, 1.0f);
}

// blend drops whatever falls outside, so x and y may be negative or hang over the far edge.
void Image::compose(const Image& top, int x, int y)
{
    for (int j = 0; j < top.height(); ++j)
        for (int i = 0; i < top.width(); ++i) blend(x + i, y + j, top.at(i, j));
}

Color Image::sample(float u, float v) const
{
    // Pixel centres lie at half units: u = 0.5 is exactly column 0, and u = 1.0 is midway between
    // columns 0 and 1. The image must have at least one pixel, or the clamp range would be
    // reversed.
    const float fx = std::clamp(u - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy = std::clamp(v - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    return mix(mix(at(x0, y0), at(x1, y0), tx), mix(at(x0, y1), at(x1, y1), tx), ty);
}

Color Image::sampleWrapped(float u, float v) const
{
    const float fx = (u - std::floor(u)) * static_cast<float>(width_) - 0.5f;
    const float fy = (v - std::floor(v)) * static_cast<float>(height_) - 0.5f;
    // The remainder of a negative number is negative, hence the second step: -1 with n = 4 gives
    // -1, then 3.
    const auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    // Floor, not a plain cast, since fx can be negative. With width 4 and u = 0, fx is -0.5, so
    // columns 3 and 0 mix half and half across the seam.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const int ax = wrap(x0, width_), bx = wrap(x0 + 1, width_), ay = wrap(y0, height_), by = wrap(y0 + 1, height_);
    return mix(mix(at(ax, ay), at(bx, ay), tx), mix(at(ax, by), at(bx, by), tx), ty);
}

std::vector<std::uint8_t> Image::toBgra8() const
{
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Color& c : pixels_) {
        out.push_back(toByte(c.b));
        out.push_back(toByte(c.g));
        out.push_back(toByte(c.r));
        out.push_back(toByte(c.a));
    }
    return out;
}

std::vector<std::uint8_t> Image::toRgba8() const
{
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Color& c : pixels_) {
        out.push_back(toByte(c.r));
        out.push_back(toByte(c.g));
        out.push_back(toByte(c.b));
        out.push_back(toByte(c.a));
    }
    return out;
}

Image downsample(const Image& image, int factor)
{
    // Integer division drops leftover columns and rows: a width of 5 with factor 2 gives 2.
    Image out(image.width() / factor, image.height() / factor);
    const float n = static_cast<float>(factor * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // Average in premultiplied form so transparent pixels do not darken edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Color& c = image.at(x * factor + i, y * factor + j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // Colour is divided by the summed alpha, but alpha by the sample count. One opaque red
            // pixel among four gives pure red at alpha 0.25.
            out.at(x, y) = a > 0.0f ? Color{r / a, g / a, b / a, a / n} : Color{0, 0, 0, 0};
        }
    return out;
}

Image resized(const Image& image, int width, int height)
{
    // Shrink by whole factors first so small copies stay smooth.
    Image source = image;
    // Halves only while both sides are even and stay at or above the target. From 512 square to
    // 100 square it stops at 128, and bilinear sampling does the rest. The target sizes must be
    // positive.
    while (source.width() >= width * 2 && source.height() >= height * 2 && source.width() % 2 == 0 &&
           source.height() % 2 == 0)
        source = downsample(source, 2);
    Image out(width, height);
    const float sx = static_cast<float>(source.width()) / static_cast<float>(width);
    const float sy = static_cast<float>(source.height()) / static_cast<float>(height);
    // Maps the centre of each output pixel to source units; without the half pixel the picture
    // would shift.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.at(x, y) = source.sample((static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(y) + 0.5f) * sy);
    return out;
}

}  // namespace material
