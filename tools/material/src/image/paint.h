#pragma once

#include <functional>

#include "image/image.h"
#include "image/shape.h"

namespace material {

using ColorAt = std::function<Color(Vec2)>;

// Paints the shape over the image, anti-aliased over one pixel.
void fill(Image& image, const Shape& shape, Color color);
void fill(Image& image, const Shape& shape, const ColorAt& color);
// Adds a glow: full light inside the shape, falling off over `radius`
// pixels outside it.
void glow(Image& image, const Shape& shape, Color color, float radius);
// Fills the whole image from a function of the pixel centre.
void paintAll(Image& image, const ColorAt& color);
// A soft round light: brightness falls from the centre with exp(-(d/r)^2).
void addSpot(Image& image, Vec2 centre, float radius, Color color);

}  // namespace material
