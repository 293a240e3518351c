/*
 * Paints shapes and light by visiting pixels near a shape and turning the distance at each pixel
 * centre into an amount. visitBox supplies the pixels for fill, glow and addSpot. fill composites
 * with blend, while the two light painters use addLight and leave alpha alone. paintAll overwrites
 * every pixel.
 */
#include "image/paint.h"

#include <algorithm>
#include <cmath>

namespace material {

namespace {

// The range is clipped to the image, so a box entirely outside it leaves the loops empty.
template <typename Visit>
void visitBox(const Image& image, Vec2 lo, Vec2 hi, float margin, Visit visit)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y - margin)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(hi.x + margin)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(hi.y + margin)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) visit(x, y, Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

}  // namespace

void fill(Image& image, const Shape& shape, Color color)
{
    visitBox(image, shape.min, shape.max, 1.0f, [&](int x, int y, Vec2 p) {
        // An edge through the pixel centre gives 0.5; coverage is full from 0.5 pixels inside and
        // gone 0.5 outside, which the margin of 1 takes in.
        const float coverage = clamp01(0.5f - shape.distance(p));
        if (coverage > 0.0f) image.blend(x, y, color, coverage);
    });
}

void fill(Image& image, const Shape& shape, const ColorAt& color)
{
    visitBox(image, shape.min, shape.max, 1.0f, [&](int x, int y, Vec2 p) {
        const float coverage = clamp01(0.5f - shape.distance(p));
        if (coverage > 0.0f) image.blend(x, y, color(p), coverage);
    });
}

void glow(Image& image, const Shape& shape, Color color, float radius)
{
    // At four radii the light has fallen to exp(-4), about 0.018.
    visitBox(image, shape.min, shape.max, radius * 4.0f, [&](int x, int y, Vec2 p) {
        const float d = shape.distance(p);
        const float light = d <= 0.0f ? 1.0f : std::exp(-d / radius);
        if (light > 0.002f) image.addLight(x, y, color, light);
    });
}

void paintAll(Image& image, const ColorAt& color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = color({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void addSpot(Image& image, Vec2 centre, float radius, Color color)
{
    // The box is a single point widened by three radii, where exp(-9) leaves about 0.0001.
    visitBox(image, centre, centre, radius * 3.0f, [&](int x, int y, Vec2 p) {
        const float d = length(p - centre) / radius;
        image.addLight(x, y, color, std::exp(-d * d));
    });
}

}  // namespace material
