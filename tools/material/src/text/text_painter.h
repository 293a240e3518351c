#pragma once

#include <string_view>

#include "image/image.h"

namespace material {

enum class Align { LEFT, CENTRE, RIGHT };

struct TextStyle {
    float height = 32.0f;
    // Vertical gradient of the letters, top to bottom.
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};
    float outline = 0.0f;  // pixels
    Color outlineColor{0, 0, 0, 1};
    float glow = 0.0f;  // blur radius in pixels, 0 for none
    Color glowColor{1, 1, 1, 1};
    // Glow added as light (for pictures drawn additively) instead of laid over.
    bool glowAsLight = false;
};

// Draws one line of text in the game's font; `at` is the top of the line and
// its left edge, centre or right edge by `align`. Returns the drawn width.
float drawText(Image& image, std::string_view text, Vec2 at, const TextStyle& style, Align align = Align::LEFT);
float textWidth(std::string_view text, float height);

}  // namespace material
