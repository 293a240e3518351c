#pragma once

#include <functional>
#include <vector>

#include "core/vec.h"

namespace material {

// A 2D shape as a signed distance in pixels (negative inside) with the box
// it lies in, so painting visits only that box.
struct Shape {
    std::function<float(Vec2)> distance;
    Vec2 min;
    Vec2 max;
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii, float angle = 0.0f);
Shape ring(Vec2 centre, float radius, float halfWidth);
// A box with optional rounded corners, turned by `angle` radians.
Shape box(Vec2 centre, Vec2 half, float cornerRadius = 0.0f, float angle = 0.0f);
// A line segment with round ends.
Shape capsule(Vec2 a, Vec2 b, float radius);
// A closed polygon (any winding, may be concave).
Shape polygon(std::vector<Vec2> points);
// A star with `points` tips between the two radii, first tip at `angle`.
Shape star(Vec2 centre, int points, float outer, float inner, float angle = 0.0f);
// Everything inside either shape.
Shape unite(Shape a, Shape b);
// Inside `a` but not inside `b`.
Shape subtract(Shape a, Shape b);
// A line of `halfWidth` either side of the shape's edge.
Shape outline(Shape shape, float halfWidth);

}  // namespace material
