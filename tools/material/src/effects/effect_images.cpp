#include "effects/effect_images.h"

#include <cmath>

#include "core/random.h"
#include "effects/glow_canvas.h"
#include "image/paint.h"
#include "text/text_painter.h"

namespace material {

Image particleSheet()
{
    Image img = glowCanvas(64, 32);
    const auto cell = [](int k) { return Vec2{8.0f + 16.0f * static_cast<float>(k % 4), 8.0f + 16.0f * static_cast<float>(k / 4)}; };
    // Round glow, four-point sparkle, diamond, soft pink glow.
    addSpot(img, cell(0), 3.2f, rgb(0xFFF4C0));
    addSpot(img, cell(0), 1.4f, rgb(0xFFFFFF));
    glow(img, star(cell(1), 4, 7.0f, 1.2f), rgb(0xFFA030), 0.9f);
    addSpot(img, cell(1), 1.6f, rgb(0xFFFFFF));
    glow(img, polygon({cell(2) + Vec2{0, -6.5f}, cell(2) + Vec2{4, 0}, cell(2) + Vec2{0, 6.5f}, cell(2) + Vec2{-4, 0}}),
         rgb(0x40D8FF), 0.8f);
    addSpot(img, cell(2), 1.5f, rgb(0xFFFFFF));
    addSpot(img, cell(3), 4.0f, rgb(0xFF60C0));
    addSpot(img, cell(3), 1.5f, rgb(0xFFFFFF));
    // Ring, cross, small blue dot, eight-point burst.
    glow(img, ring(cell(4), 4.5f, 0.6f), rgb(0x60FF80), 0.8f);
    glow(img, unite(box(cell(5), {6.0f, 0.8f}), box(cell(5), {0.8f, 6.0f})), rgb(0xC070FF), 0.8f);
    addSpot(img, cell(6), 2.6f, rgb(0x5080FF));
    addSpot(img, cell(6), 1.0f, rgb(0xFFFFFF));
    glow(img, star(cell(7), 8, 7.2f, 1.4f), rgb(0xFFFFFF), 0.8f);
    addSpot(img, cell(7), 2.0f, rgb(0xFFF0A0));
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
    glow(img, subtract(box({32, 32}, {21, 21}, 4.0f), box({32, 32}, {18, 18}, 3.0f)), rgb(0xFFFFFF, 0.9f), 1.0f);
    drawText(img, "P", {32.0f, 14.0f}, {.height = 38.0f, .glow = 2.0f, .glowColor = rgb(0xFFB0B0), .glowAsLight = true},
             Align::CENTRE);
    return img;
}

}  // namespace material
