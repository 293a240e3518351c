/*
 * Draws a line of text into an image from the coverage mask that Font renders. The glow and
 * outline are made from that same mask by widening and blurring it, so all layers have equal size
 * and share one offset. They are painted from back to front: glow, outline, then the letters with
 * their gradient. Without the font nothing is drawn and the width is 0.
 */
#include "text/text_painter.h"

#include <algorithm>
#include <cmath>

#include "text/font.h"

namespace material {

namespace {

// Each pixel takes the strongest weighted coverage within the radius. The weight falls off over
// one pixel to keep the rim smooth: with radius 2, distance 1 counts fully, distance 2 half and a
// (1, 2) offset about 0.26. The mask doesn't grow, so its margin must have room for the wider
// shape.
Mask dilate(const Mask& mask, float radius)
{
    Mask out = mask;
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            float best = 0.0f;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    const float weight = clamp01(radius + 0.5f - d);
                    if (weight > 0.0f) best = std::max(best, mask.at(x + dx, y + dy) * weight);
                }
            out.coverage[static_cast<std::size_t>(y) * mask.width + x] = best;
        }
    return out;
}

// Three box blurs approximate a gaussian.
Mask blur(const Mask& mask, float radius)
{
    Mask out = mask;
    // Half-width of the box, at least 1 so that small radii still blur. Radius 6 gives 3, a window
    // of 7 pixels.
    const int r = std::max(1, static_cast<int>(radius / 1.7f));
    std::vector<float> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int axis = 0; axis < 2; ++axis) {
            const int outer = axis == 0 ? out.height : out.width;
            const int inner = axis == 0 ? out.width : out.height;
            line.resize(static_cast<std::size_t>(inner));
            for (int o = 0; o < outer; ++o) {
                // The row or column is copied first, because the results overwrite the pixels that
                // later sums still need.
                for (int i = 0; i < inner; ++i) line[static_cast<std::size_t>(i)] = axis == 0 ? out.at(i, o) : out.at(o, i);
                for (int i = 0; i < inner; ++i) {
                    float sum = 0.0f;
                    for (int k = -r; k <= r; ++k) {
                        const int j = i + k;
                        if (j >= 0 && j < inner) sum += line[static_cast<std::size_t>(j)];
                    }
                    const std::size_t index = axis == 0 ? static_cast<std::size_t>(o) * out.width + i
                                                        : static_cast<std::size_t>(i) * out.width + o;
                    // The divisor is the full window even at the borders, so pixels outside count
                    // as empty.
                    out.coverage[index] = sum / static_cast<float>(2 * r + 1);
                }
            }
        }
    }
    return out;
}

}  // namespace

float textWidth(std::string_view text, float height)
{
    const Font* font = Font::gothic();
    if (font == nullptr) return 0.0f;
    // Renders the text with no margin and removes the two spare columns that render adds. What
    // remains is the pen travel rounded up to whole pixels, as drawText returns it.
    return static_cast<float>(font->render(text, height).width - 2);
}

float drawText(Image& image, std::string_view text, Vec2 at, const TextStyle& style, Align align)
{
    const Font* font = Font::gothic();
    if (font == nullptr) return 0.0f;
    // Room for the outline and the spread of the blur, which would otherwise be cut off at the
    // mask's edge. Outline 2 and glow 6 give 14 + 1 = 15 pixels.
    const int margin = static_cast<int>(std::ceil(style.outline + style.glow * 2.0f)) + 1;
    const Mask mask = font->render(text, style.height, margin);
    const float width = static_cast<float>(mask.width - 2 * margin - 2);
    float left = at.x;
    if (align == Align::CENTRE) left -= width * 0.5f;
    if (align == Align::RIGHT) left -= width;
    // Moves the mask back by its margin and the spare column, so that the pen's start falls on the
    // requested left edge.
    const int ox = static_cast<int>(std::lround(left)) - margin - 1;
    const int oy = static_cast<int>(std::lround(at.y)) - margin;

    if (style.glow > 0.0f) {
        // With an outline the glow starts from the widened shape; otherwise the outline would
        // cover part of it.
        const Mask halo = blur(style.outline > 0.0f ? dilate(mask, style.outline) : mask, style.glow);
        for (int y = 0; y < halo.height; ++y)
            for (int x = 0; x < halo.width; ++x) {
                // Blurring thins the coverage, so it is boosted by 1.6 and capped at 1.
                const float k = std::min(1.0f, halo.at(x, y) * 1.6f);
                if (style.glowAsLight)
                    image.addLight(ox + x, oy + y, style.glowColor, k);
                else
                    image.blend(ox + x, oy + y, style.glowColor, k);
            }
    }
    if (style.outline > 0.0f) {
        const Mask edge = dilate(mask, style.outline);
        for (int y = 0; y < edge.height; ++y)
            for (int x = 0; x < edge.width; ++x) image.blend(ox + x, oy + y, style.outlineColor, edge.at(x, y));
    }
    for (int y = 0; y < mask.height; ++y) {
        // The gradient runs over the line height only. Rows in the upper margin clamp to the top
        // colour, those below the line to the bottom colour.
        const float t = clamp01((static_cast<float>(y - margin) / style.height));
        const Color c = mix(style.top, style.bottom, t);
        for (int x = 0; x < mask.width; ++x) image.blend(ox + x, oy + y, c, mask.at(x, y));
    }
    return width;
}

}  // namespace material
