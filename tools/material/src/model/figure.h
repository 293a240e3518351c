#pragma once

#include <functional>
#include <vector>

#include "image/color.h"
#include "model/model.h"

namespace material {

// Colours of one costume variant; each figure uses the names its own way.
struct Palette {
    Color skin, hair, hairDark, eyes;
    Color primary, primaryDark, secondary, trim, accent, legwear, shoes;
    Color item, itemDark, itemAccent;
};

// A point of a part's surface as the texture painter sees it: the part's own
// coordinates (u around, v along, both 0..1) and the bind-pose geometry.
struct PaintPoint {
    Vec2 param;
    Vec3 position;
    Vec3 normal;
};

using PaintFn = std::function<Color(const Palette&, const PaintPoint&)>;

// A piece of surface with its own rectangle of one texture.
struct Part {
    int texture = 0;  // which of the figure's textures it is painted on
    Vec2 size;        // wanted size of its rectangle, in pixels
    PaintFn paint;
    // Assigned by the atlas: top-left corner and size in pixels.
    Vec2 origin;
    Vec2 extent;
};

// A mesh whose faces belong to parts, ready to have its textures painted.
struct Figure {
    Model model;
    std::vector<Part> parts;
    std::vector<Vec2> params;    // per vertex: its part's own coordinates
    std::vector<int> faceParts;  // per face
    std::vector<int> textureSizes;
};

}  // namespace material
