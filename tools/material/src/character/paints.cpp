/*
 * Builds the functions that colour a figure's surfaces: each takes a palette and a surface point
 * and returns one colour. Palette colours are looked up when the function runs, so one painter
 * serves several colour sets. The face painter and the test for the face opening share fringeLine,
 * which keeps painted hair and the opening in step when a FaceStyle changes.
 */
#include "character/paints.h"

#include <cmath>

#include "core/noise.h"

namespace material {

namespace {

float angleX(Vec2 param) { return (param.x - 0.5f) * 360.0f; }
float angleY(Vec2 param) { return (param.y - 0.5f) * 180.0f; }

// Inside an ellipse of the face's angle space, with a soft one-degree edge.
float inEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float d = std::sqrt(((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry));
    // On the outline d is 1 and the result 0.5; the fade is one degree wide across the shorter
    // radius and wider along the longer one.
    return clamp01((1.0f - d) * std::min(rx, ry) + 0.5f);
}

float fringeLine(float x, const FaceStyle& style)
{
    // Pointed locks across the forehead.
    const float locks = std::fabs(std::sin(x * 0.14f));
    // The sine's zeros, 22.4 degrees apart, make the downward points of the hair; at x = 0 the
    // line is at the hairline, at 11.2 about 5.75 higher.
    return style.hairline + 6.0f * locks - 0.002f * x * x;
}

}  // namespace

PaintFn solid(Swatch swatch)
{
    return [swatch](const Palette& p, const PaintPoint&) { return p.*swatch; };
}

PaintFn hairPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        // The noise period equals the 40 cells across u, so the strands meet at the seam.
        const float strands = fractalNoise(at.param.x * 40.0f, at.param.y * 3.0f, 2, 17u, 40);
        const float sheen = std::exp(-std::pow((at.param.y - 0.72f) * 9.0f, 2.0f)) * 0.25f;
        Color c = mix(p.hair, p.hairDark, smoothstep(0.45f, 0.8f, strands) * 0.7f);
        return mix(c, Color{1, 1, 1, 1}, sheen);
    };
}

PaintFn skinPaint()
{
    return [](const Palette& p, const PaintPoint&) { return p.skin; };
}

bool inFaceOpening(Vec3 d, const FaceStyle& style)
{
    const float x = std::atan2(d.x, -d.z) * 180.0f / PI;
    // Rounding can push d.y just past 1, where asin gives NaN, hence the clamp.
    const float y = std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))) * 180.0f / PI;
    // The margins of 2 and 6 degrees make the opening smaller than the skin facePaint leaves bare.
    return std::fabs(x) < style.sideHair - 2.0f && y < fringeLine(x, style) - 6.0f;
}

PaintFn facePaint(const FaceStyle& style)
{
    return [style](const Palette& p, const PaintPoint& at) {
        const float x = angleX(at.param), y = angleY(at.param);
        const bool hair = std::fabs(x) > style.sideHair || y > fringeLine(x, style) || y < -62.0f;
        if (hair) return mix(p.hair, p.hairDark, 0.25f);
        Color c = p.skin;
        // Blush under the eyes.
        for (float side : {-1.0f, 1.0f}) c = mix(c, rgb(0xF08890), 0.35f * inEllipse(x, y, side * 28.0f, -20.0f, 9.0f, 5.0f));
        const float s = style.eyeSize;
        for (float side : {-1.0f, 1.0f}) {
            const float cx = side * 21.0f, cy = -6.0f;
            if (style.closedSmile) {
                const float arc = std::fabs(y - (cy - 2.0f + 0.02f * (x - cx) * (x - cx)));
                if (std::fabs(x - cx) < 9.0f * s && arc < 1.6f) c = p.hairDark;
                continue;
            }
            const float white = inEllipse(x, y, cx, cy, 9.5f * s, 11.0f * s);
            c = mix(c, rgb(0xFFFFFF), white);
            // Multiplying by the white's coverage clips the iris to the eye.
            const float iris = inEllipse(x, y, cx, cy - 0.5f, 7.0f * s, 10.0f * s) * white;
            // The edges run downwards on purpose: the iris is dark at the top and reaches full
            // colour below.
            const Color irisColor = mix(shade(p.eyes, 0.55f), p.eyes, smoothstep(cy + 8.0f * s, cy - 6.0f * s, y));
            c = mix(c, irisColor, iris);
            c = mix(c, rgb(0x181018), inEllipse(x, y, cx, cy, 3.2f * s, 5.5f * s));
            c = mix(c, rgb(0xFFFFFF), inEllipse(x, y, cx + side * -2.5f * s, cy + 4.0f * s, 2.2f * s, 2.6f * s));
            // Upper lashes, thick and dark.
            const float lashY = cy + 10.0f * s - 0.03f * (x - cx) * (x - cx) / s;
            if (std::fabs(x - cx) < 11.0f * s && y > lashY - 1.8f && y < lashY + 1.2f) c = rgb(0x201418);
            // Brows.
            const float browY = cy + 19.0f * s - 0.015f * (x - cx) * (x - cx);
            if (std::fabs(x - cx) < 8.0f * s && std::fabs(y - browY) < 0.9f) c = mix(c, p.hairDark, 0.9f);
        }
        // A small mouth.
        const float mouth = std::fabs(y - (-33.0f + 0.05f * x * x));
        if (std::fabs(x) < 6.0f && mouth < 1.0f) c = rgb(0x9A3040);
        return c;
    };
}

}  // namespace material
