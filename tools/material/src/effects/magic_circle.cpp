/*
 * Draws a circle of light on a black square picture by adding glowing rims, lines and shapes.
 * magicCircle wraps the picture in a Canvas with its centre and scale, draws the outer rim, calls
 * one of four figure functions and ends with a soft spot in the middle. Figures measure in units
 * of a 1024-pixel circle: Canvas methods scale these to pixels, while shapes built directly must
 * multiply by k.s themselves. The light adds up, so crossing lines come out brighter, up to the
 * clamp.
 */
#include "effects/magic_circle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/glow_canvas.h"
#include "image/paint.h"

namespace material {

namespace {

// Lengths are given for a 1024-pixel circle and scaled to the picture.
struct Canvas {
    Image& img;
    Vec2 c;
    float s;

    // Takes r in 1024-circle units but returns picture pixels: at side 512, s is 0.5 and r = 480
    // lands 240 pixels from the centre.
    Vec2 at(float degrees, float r) const { return polar(c, degrees, r * s); }
    void rim(float r, float halfWidth, Color color, float fall) const
    {
        glow(img, ring(c, r * s, halfWidth * s), color, fall * s);
    }
    // The ends are already in pixels, as at() returns them; only the width and the falloff are
    // scaled here.
    void line(Vec2 a, Vec2 b, float halfWidth, Color color, float fall) const
    {
        glow(img, capsule(a, b, halfWidth * s), color, fall * s);
    }
};

float positiveMod(float x, float m) { return x - m * std::floor(x / m); }

// The edges of a honeycomb of cells `cell` pixels across the flats, inside
// a disc of radius `reach`.
Shape hexLattice(Vec2 c, float cell, float halfWidth, float reach)
{
    return {[=](Vec2 p) {
                const Vec2 q = (p - c) * (1.0f / cell);
                const Vec2 step{1.0f, 1.7320508f};
                // The cell centres form two rectangular grids, 1 by sqrt(3), half a step apart. a
                // and b are the offsets from the nearest centre in each grid; the shorter one
                // belongs to the cell holding p.
                const Vec2 a{positiveMod(q.x, step.x) - 0.5f * step.x, positiveMod(q.y, step.y) - 0.5f * step.y};
                const Vec2 b{positiveMod(q.x - 0.5f * step.x, step.x) - 0.5f * step.x,
                             positiveMod(q.y - 0.5f * step.y, step.y) - 0.5f * step.y};
                const Vec2 g = dot(a, a) < dot(b, b) ? a : b;
                // Runs from 0 at a cell's centre to 0.5 on its border, so the next line can turn
                // 0.5 - hex into a distance in pixels.
                const float hex = std::max(0.5f * std::fabs(g.x) + 0.8660254f * std::fabs(g.y), std::fabs(g.x));
                const float edge = std::fabs(0.5f - hex) * cell - halfWidth;
                return std::max(edge, length(p - c) - reach);
            },
            c - Vec2{reach, reach}, c + Vec2{reach, reach}};
}

// A regular polygon's corners, the first one straight up from the centre.
std::vector<Vec2> corners(const Canvas& k, int count, float radius, float turn)
{
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(k.at(turn + 360.0f * static_cast<float>(i) / static_cast<float>(count), radius));
    return points;
}

void hexLatticeFigure(const Canvas& k, const CircleStyle& style)
{
    k.rim(462, 2, style.accent, 4);
    // Bronze ticks round the rim, every sixth one longer.
    for (int i = 0; i < 72; ++i) {
        const float a = 5.0f * static_cast<float>(i);
        k.line(k.at(a, i % 6 == 0 ? 412.0f : 430.0f), k.at(a, 452), i % 6 == 0 ? 2.5f : 1.5f, style.accent, 3);
    }
    k.rim(405, 3, style.main, 6);
    k.rim(300, 2, style.accent, 4);
    glow(k.img, hexLattice(k.c, 52.0f * k.s, 1.6f * k.s, 290.0f * k.s), shade(style.main, 0.7f), 3.0f * k.s);
    for (const Vec2& p : corners(k, 6, 352, 0)) glow(k.img, ring(p, 18.0f * k.s, 2.0f * k.s), style.accent, 4.0f * k.s);
    glow(k.img, outline(polygon(corners(k, 6, 110, 30)), 3.0f * k.s), style.accent, 6.0f * k.s);
    k.rim(70, 2.5f, style.main, 5);
}

void gearFigure(const Canvas& k, const CircleStyle& style)
{
    // Thirty-two teeth standing out of a solid ring.
    std::vector<Vec2> teeth;
    const float pitch = 360.0f / 32.0f;
    for (int i = 0; i < 32; ++i) {
        // Four corners per tooth in order of angle, so the polygon goes round once without
        // crossing itself. A tooth spans 0.6 of the pitch at its root and 0.36 at its tip.
        const float a = pitch * static_cast<float>(i);
        teeth.push_back(k.at(a - 0.3f * pitch, 445));
        teeth.push_back(k.at(a - 0.18f * pitch, 478));
        teeth.push_back(k.at(a + 0.18f * pitch, 478));
        teeth.push_back(k.at(a + 0.3f * pitch, 445));
    }
    const Shape gear = polygon(std::move(teeth));
    glow(k.img, subtract(gear, circle(k.c, 415.0f * k.s)), withAlpha(style.main, 0.3f), 2.0f * k.s);
    glow(k.img, outline(gear, 2.5f * k.s), style.main, 6.0f * k.s);
    k.rim(415, 2.5f, style.accent, 5);
    k.rim(395, 2, style.main, 4);
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        const Vec2 mid = k.at(a, 262);
        // Centred at 262 with half length 132, a spoke runs from 130 to 394, joining the hub rim
        // to the rim at 395.
        glow(k.img, outline(box(mid, Vec2{14, 132} * k.s, 5.0f * k.s, radians(a)), 2.0f * k.s), style.accent, 4.0f * k.s);
        glow(k.img, ring(k.at(a + 22.5f, 270), 20.0f * k.s, 2.0f * k.s), style.main, 4.0f * k.s);
    }
    k.rim(130, 4, style.main, 8);
    k.rim(100, 2, style.accent, 4);
    for (int i = 0; i < 8; ++i) glow(k.img, circle(k.at(22.5f + 45.0f * static_cast<float>(i), 75), 7.0f * k.s), style.accent, 3.0f * k.s);
    k.rim(40, 3, style.main, 6);
}

void nestedSquaresFigure(const Canvas& k, const CircleStyle& style)
{
    k.rim(466, 2, style.accent, 4);
    k.rim(450, 1.5f, style.main, 3);
    // Each square is turned 22.5 degrees from the last, its corners on the
    // sides of the one around it.
    const float turn = radians(22.5f);
    float half = 450.0f / std::sqrt(2.0f);
    for (int i = 0; i < 6; ++i) {
        const Shape square = box(k.c, Vec2{half, half} * k.s, 0.0f, turn * static_cast<float>(i));
        glow(k.img, outline(square, 2.5f * k.s), i % 2 == 0 ? style.main : style.accent, 5.0f * k.s);
        // A square turned by t touches the sides around it when its half side times (cos t + sin
        // t) equals the outer half side. At 22.5 degrees the divisor is about 1.307, so 318 is
        // followed by 244, then 186.
        half /= std::cos(turn) + std::sin(turn);
    }
    for (const Vec2& p : corners(k, 4, 450, 45)) glow(k.img, circle(p, 12.0f * k.s), style.accent, 5.0f * k.s);
    for (const Vec2& p : corners(k, 8, 400, 22.5f)) glow(k.img, circle(p, 6.0f * k.s), style.main, 3.0f * k.s);
    // The loop has divided half once more after the last square, so this rim, at about 61, fits
    // inside that square's half side of about 84.
    k.rim(half * 0.95f, 2.5f, style.accent, 5);
}

void seedSpiralFigure(const Canvas& k, const CircleStyle& style)
{
    k.rim(464, 2, style.accent, 4);
    // Sixteen petals pointing outward.
    for (int i = 0; i < 16; ++i) {
        const float a = 22.5f * static_cast<float>(i);
        std::vector<Vec2> petal;
        for (int j = 0; j < 40; ++j) {
            const float t = 2.0f * PI * static_cast<float>(j) / 40.0f;
            // A petal spans radii 330 to 450. Dividing the sideways offset by the radius turns it
            // into an angle, so the width does not spread with distance.
            const float along = 390.0f - 60.0f * std::cos(t), across = 26.0f * std::sin(t);
            petal.push_back(k.at(a + across / along * 180.0f / PI, along));
        }
        const Shape shape = polygon(std::move(petal));
        glow(k.img, shape, withAlpha(style.main, 0.25f), 2.0f * k.s);
        glow(k.img, outline(shape, 2.0f * k.s), style.accent, 4.0f * k.s);
    }
    k.rim(318, 3, style.main, 6);
    // Seeds at the golden angle, growing outward.
    for (int n = 1;; ++n) {
        // Radius growing with sqrt(n) gives each seed an equal area, which keeps the density even.
        // The loop ends only at this limit, after 311 seeds.
        const float r = 17.0f * std::sqrt(static_cast<float>(n));
        if (r > 300.0f) break;
        const Vec2 p = k.at(137.50776f * static_cast<float>(n), r);
        glow(k.img, circle(p, (2.5f + 5.0f * r / 300.0f) * k.s), n % 2 == 0 ? style.accent : style.main, 3.0f * k.s);
    }
}

}  // namespace

Image magicCircle(const CircleStyle& style)
{
    Image img = glowCanvas(style.side, style.side);
    const Canvas k{img, Vec2{0.5f, 0.5f} * static_cast<float>(style.side), static_cast<float>(style.side) / 1024.0f};
    k.rim(480, 5, style.main, 10);
    switch (style.figure) {
    case CircleFigure::HEX_LATTICE: hexLatticeFigure(k, style); break;
    case CircleFigure::GEAR: gearFigure(k, style); break;
    case CircleFigure::NESTED_SQUARES: nestedSquaresFigure(k, style); break;
    default: seedSpiralFigure(k, style); break;
    }
    addSpot(img, k.c, 70.0f * k.s, shade(style.main, 0.5f));
    return img;
}

}  // namespace material
