#pragma once

#include "model/figure.h"

namespace material {

// A colour of the palette, named by its member.
using Swatch = Color Palette::*;

PaintFn solid(Swatch swatch);
// Hair: the colour with darker strands running along v and a sheen.
PaintFn hairPaint();
// Skin with a lighter middle, for hands and the neck.
PaintFn skinPaint();

// The face on the head's sphere (u around with 0.5 at the front, v from the
// chin's pole to the crown): eyes, mouth, blush, and hair above the
// hairline and around the back.
struct FaceStyle {
    float hairline = 14.0f;  // degrees above the eyes' level where the fringe starts
    float sideHair = 62.0f;  // degrees from the front where hair covers the sides
    float eyeSize = 1.0f;
    bool closedSmile = false;
};
PaintFn facePaint(const FaceStyle& style);
// Whether a direction from the head's centre is inside the face opening
// (no hair there).
bool inFaceOpening(Vec3 direction, const FaceStyle& style);

}  // namespace material
