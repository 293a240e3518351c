/*
 * Paints a spell circle as light on black: outer rings, a band of glyphs between them, a star
 * figure, an inner ring, twelve studs and a soft centre. Measures are written for a side of 1024
 * and scaled by s, so style.side changes the size but not the design. Angles start at the top and
 * run clockwise.
 */
#include "effects/magic_circle.h"

#include <algorithm>
#include <cmath>

#include "effects/glow_canvas.h"
#include "image/paint.h"
#include "text/font.h"

namespace material {

namespace {

// Glyphs stamped round a circle, each turned to stand on the ring.
void writeRound(Image& img, const char* text, Vec2 centre, float radius, float height, Color color)
{
    const Font* font = Font::gothic();
    // Without a font the band stays empty and the rest of the circle is still painted.
    if (font == nullptr) return;
    const std::vector<char32_t> codes = decodeUtf8(text);
    const int count = static_cast<int>(codes.size());
    for (int i = 0; i < count; ++i) {
        const std::string one = encodeUtf8(codes[static_cast<std::size_t>(i)]);
        const Mask glyph = font->render(one, height, 2);
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(count);
        const float ca = std::cos(angle), sa = std::sin(angle);
        // Image y points down, so angle 0 lands at the top; with four glyphs the second, at 90
        // degrees, is on the right.
        const Vec2 at = centre + Vec2{sa, -ca} * radius;
        // Sample the glyph turned by `angle` around its middle.
        const float half = static_cast<float>(std::max(glyph.width, glyph.height)) * 0.75f;
        for (int y = static_cast<int>(at.y - half); y <= static_cast<int>(at.y + half); ++y)
            for (int x = static_cast<int>(at.x - half); x <= static_cast<int>(at.x + half); ++x) {
                const float dx = static_cast<float>(x) + 0.5f - at.x, dy = static_cast<float>(y) + 0.5f - at.y;
                // Turns the pixel's offset back into the upright glyph, which leaves no holes as
                // turning glyph pixels forward could. Glyph tops point outward. The corners of the
                // scanned square fall outside the glyph, so this relies on glyph.at giving 0
                // there.
                const float gx = dx * ca + dy * sa + static_cast<float>(glyph.width) * 0.5f;
                const float gy = -dx * sa + dy * ca + static_cast<float>(glyph.height) * 0.5f;
                const float k = glyph.at(static_cast<int>(gx), static_cast<int>(gy));
                if (k > 0.0f) img.addLight(x, y, color, k);
            }
    }
}

}  // namespace

Image magicCircle(const CircleStyle& style)
{
    const float s = static_cast<float>(style.side) / 1024.0f;
    Image img = glowCanvas(style.side, style.side);
    const Vec2 c{static_cast<float>(style.side) * 0.5f, static_cast<float>(style.side) * 0.5f};
    const float outer = 480.0f * s;
    glow(img, ring(c, outer, 5.0f * s), style.main, 10.0f * s);
    glow(img, ring(c, outer - 16.0f * s, 2.0f * s), style.accent, 4.0f * s);
    glow(img, ring(c, outer - 110.0f * s, 3.0f * s), style.main, 6.0f * s);
    // At full size the band lies between the rings at 464 and 370, and 418 is about its middle.
    writeRound(img, style.glyphs, c, outer - 62.0f * s, 56.0f * s, style.accent);
    const float inner = outer - 130.0f * s;
    // The star figure, stroke by stroke.
    for (int i = 0; i < style.starPoints; ++i) {
        const auto corner = [&](int k) {
            // The modulo closes the figure. Five points with step 2 draw 0-2, 1-3, 2-4, 3-0 and
            // 4-1, a single pentagram; six points with step 2 make two triangles.
            const float a = 2.0f * PI * static_cast<float>(k % style.starPoints) / static_cast<float>(style.starPoints);
            return c + Vec2{std::sin(a), -std::cos(a)} * inner;
        };
        glow(img, capsule(corner(i), corner(i + style.starStep), 3.0f * s), style.main, 6.0f * s);
    }
    glow(img, ring(c, inner * 0.38f, 2.5f * s), style.accent, 5.0f * s);
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / 12.0f;
        glow(img, circle(c + Vec2{std::sin(a), -std::cos(a)} * (outer - 16.0f * s), 7.0f * s), style.accent, 4.0f * s);
    }
    addSpot(img, c, 70.0f * s, shade(style.main, 0.5f));
    return img;
}

}  // namespace material
