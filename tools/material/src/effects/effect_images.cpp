/*
 * Paints the hit sparks, the hit ring, a lightning bolt and the power item as light on black
 * canvases. The ring and the bolt use Random with fixed seeds, so every run gives the same
 * pictures; changing the number or order of draws changes them.
 */
#include "effects/effect_images.h"

#include <cmath>
#include <functional>

#include "core/random.h"
#include "effects/glow_canvas.h"
#include "image/paint.h"
#include "text/text_painter.h"

namespace material {

Image particleSheet()
{
    // Each spark is painted in its own 16x16 cell and faded out before the
    // cell's border, so filtering never pulls a neighbour's light in.
    const std::function<void(Image&, Vec2)> sparks[8] = {
        [](Image& c, Vec2 m) {  // round glow
            addSpot(c, m, 3.0f, rgb(0xFFF4C0));
            addSpot(c, m, 1.4f, rgb(0xFFFFFF));
        },
        [](Image& c, Vec2 m) {  // four-point sparkle
            glow(c, star(m, 4, 6.0f, 1.2f), rgb(0xFFA030), 0.8f);
            addSpot(c, m, 1.6f, rgb(0xFFFFFF));
        },
        [](Image& c, Vec2 m) {  // diamond
            glow(c, polygon({m + Vec2{0, -5.5f}, m + Vec2{3.5f, 0}, m + Vec2{0, 5.5f}, m + Vec2{-3.5f, 0}}), rgb(0x40D8FF), 0.7f);
            addSpot(c, m, 1.5f, rgb(0xFFFFFF));
        },
        [](Image& c, Vec2 m) {  // soft pink glow
            addSpot(c, m, 3.4f, rgb(0xFF60C0));
            addSpot(c, m, 1.5f, rgb(0xFFFFFF));
        },
        [](Image& c, Vec2 m) {  // ring with a dot
            glow(c, ring(m, 3.2f, 0.6f), rgb(0x60FF80), 0.7f);
            addSpot(c, m, 1.0f, rgb(0xFFFFFF));
        },
        [](Image& c, Vec2 m) {  // cross
            glow(c, unite(box(m, {5.0f, 0.7f}), box(m, {0.7f, 5.0f})), rgb(0xC070FF), 0.7f);
            addSpot(c, m, 1.2f, rgb(0xFFFFFF));
        },
        [](Image& c, Vec2 m) {  // small blue dot
            addSpot(c, m, 2.4f, rgb(0x5080FF));
            addSpot(c, m, 1.0f, rgb(0xFFFFFF));
        },
        [](Image& c, Vec2 m) {  // eight-point burst
            glow(c, star(m, 8, 6.0f, 1.3f), rgb(0xFFFFFF), 0.7f);
            addSpot(c, m, 1.8f, rgb(0xFFF0A0));
        },
    };
    Image img = glowCanvas(64, 32);
    for (int k = 0; k < 8; ++k) {
        // A separate cell confines the spark's light, which could spill into its neighbours if
        // painted straight on the sheet.
        Image cell = glowCanvas(16, 16);
        sparks[k](cell, {8, 8});
        // The position in the sparks array fixes the place on the sheet: k = 5 goes to column 1,
        // row 1, at (16, 16).
        const int ox = 16 * (k % 4), oy = 16 * (k / 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const float r = length(Vec2{static_cast<float>(x) + 0.5f - 8.0f, static_cast<float>(y) + 0.5f - 8.0f});
                // Full strength up to 5 pixels from the middle and black from 7.5. The nearest
                // border pixel centre is about 7.52 away, so the whole border of a cell is black.
                const Color c = shade(cell.at(x, y), smoothstep(7.5f, 5.0f, r));
                img.at(ox + x, oy + y) = {c.r, c.g, c.b, 1.0f};
            }
    }
    return img;
}

Image ringImage()
{
    Image img = glowCanvas(256, 256);
    const Vec2 c{128, 128};
    glow(img, ring(c, 104.0f, 2.5f), rgb(0xFFE8A0), 6.0f);
    glow(img, ring(c, 104.0f, 1.0f), rgb(0xFFFFFF), 1.5f);
    glow(img, ring(c, 88.0f, 1.0f), rgb(0x60C0FF, 0.6f), 4.0f);
    // Flickers along the ring.
    Random random(77u);
    for (int i = 0; i < 24; ++i) {
        const float a = random.range(0.0f, 2.0f * PI);
        // The flickers sit at radius 104, the same as the two main rings, and must move with them.
        addSpot(img, c + Vec2{std::cos(a), std::sin(a)} * 104.0f, random.range(3.0f, 7.0f), rgb(0xFFFFFF, 0.7f));
    }
    return img;
}

Image thunderImage()
{
    Image img = glowCanvas(32, 256);
    Random random(91u);
    Vec2 p{16.0f, 256.0f};
    while (p.y > 8.0f) {
        // Braces evaluate left to right, so the sideways draw comes before the upward one. x is
        // held within 6 to 26 to leave room for the glow on the 32-pixel width. Steps of 14 to 26
        // pixels take the bolt from y = 256 to 8 or less in 10 to 18 segments, and the last may
        // run past the top edge.
        const Vec2 next{std::fmin(26.0f, std::fmax(6.0f, p.x + random.range(-7.0f, 7.0f))), p.y - random.range(14.0f, 26.0f)};
        // Brighter toward the root at the bottom.
        const float k = 0.45f + 0.55f * (p.y / 256.0f);
        glow(img, capsule(p, next, 0.6f), rgb(0x6A70FF, k), 3.0f);
        glow(img, capsule(p, next, 0.8f), rgb(0xFFFFFF, k), 0.7f);
        p = next;
    }
    return img;
}

Image powerItemImage()
{
    Image img = glowCanvas(64, 64);
    glow(img, box({32, 32}, {20, 20}, 4.0f), rgb(0xE01818, 0.9f), 4.0f);
    // Cutting the smaller box out of the larger leaves a white frame along the edge of the red
    // box.
    glow(img, subtract(box({32, 32}, {21, 21}, 4.0f), box({32, 32}, {18, 18}, 3.0f)), rgb(0xFFFFFF, 0.9f), 1.0f);
    drawText(img, "P", {32.0f, 14.0f}, {.height = 38.0f, .glow = 2.0f, .glowColor = rgb(0xFFB0B0), .glowAsLight = true},
             Align::CENTRE);
    return img;
}

}  // namespace material
