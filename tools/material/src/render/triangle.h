#pragma once

#include <algorithm>
#include <cmath>

#include "core/vec.h"

namespace material {

// Calls visit(x, y, w0, w1, w2) for every pixel of a width x height grid whose
// centre lies in the triangle (or within `grow` pixels of it), with the
// barycentric weights of that centre.
template <typename Visit>
void rasterTriangle(Vec2 a, Vec2 b, Vec2 c, int width, int height, float grow, Visit visit)
{
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-12f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}) - grow)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}) - grow)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}) + grow)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}) + grow)));
    const auto edgeLength = [](Vec2 p, Vec2 q) { return std::max(length(q - p), 1e-6f); };
    // Growth expressed per edge function: distance times edge length over area.
    const float la = edgeLength(b, c), lb = edgeLength(c, a), lc = edgeLength(a, b);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
            const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
            const float w2 = 1.0f - w0 - w1;
            const float slack = grow / std::fabs(area);
            if (w0 < -slack * la || w1 < -slack * lb || w2 < -slack * lc) continue;
            visit(x, y, w0, w1, w2);
        }
}

}  // namespace material
