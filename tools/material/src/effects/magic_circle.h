#pragma once

#include "image/image.h"

namespace material {

// The magic circle laid under a fighter casting a spell card: rings, a star
// figure and a band of glyphs, glowing in the fighter's colour.
struct CircleStyle {
    int side = 1024;
    Color main;
    Color accent;
    int starPoints = 5;   // the figure in the middle
    int starStep = 2;     // vertices skipped per stroke (2 for a pentagram)
    const char* glyphs;   // UTF-8 text written round the band
};

Image magicCircle(const CircleStyle& style);

}  // namespace material
