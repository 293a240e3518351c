/*
 * Builds 2D shapes as closures that return a signed distance, each paired with a box that bounds
 * where the shape can lie. The basic shapes capture their measurements by value, and star is built
 * on polygon. The combining functions take over the distance functions of their operands and join
 * them with min, max or fabs, so shapes nest freely. Whoever adds a shape must keep its box large
 * enough, or painting will cut it off.
 */
#include "image/shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace material {

namespace {

Vec2 rotate(Vec2 p, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

Shape circle(Vec2 centre, float radius)
{
    return {[=](Vec2 p) { return length(p - centre) - radius; }, {centre.x - radius, centre.y - radius},
            {centre.x + radius, centre.y + radius}};
}

// The distance is exact on the edge but only approximate elsewhere: with radii 10 and 5, a point 2
// pixels beyond the long end gives (1.2 - 1) * 5 = 1. Both radii must be non-zero, as they are
// divisors.
Shape ellipse(Vec2 centre, Vec2 radii, float angle)
{
    const float reach = std::max(radii.x, radii.y);
    return {[=](Vec2 p) {
                const Vec2 q = rotate(p - centre, -angle);
                const float k = length(Vec2{q.x / radii.x, q.y / radii.y});
                return (k - 1.0f) * std::min(radii.x, radii.y);
            },
            {centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}};
}

Shape ring(Vec2 centre, float radius, float halfWidth)
{
    const float reach = radius + halfWidth;
    return {[=](Vec2 p) { return std::fabs(length(p - centre) - radius) - halfWidth; },
            {centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}};
}

// The half sizes include the rounding. With half width 10 and corner radius 2, a point 13 along x
// has d.x = 5 and yields 5 - 2 = 3. The bounds use the half diagonal, which covers the box at any
// angle.
Shape box(Vec2 centre, Vec2 half, float cornerRadius, float angle)
{
    const float reach = length(half);
    return {[=](Vec2 p) {
                const Vec2 q = rotate(p - centre, -angle);
                const Vec2 d{std::fabs(q.x) - half.x + cornerRadius, std::fabs(q.y) - half.y + cornerRadius};
                const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
                return length(outside) + std::min(std::max(d.x, d.y), 0.0f) - cornerRadius;
            },
            {centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}};
}

Shape capsule(Vec2 a, Vec2 b, float radius)
{
    return {[=](Vec2 p) {
                const Vec2 pa = p - a, ba = b - a;
                const float len2 = dot(ba, ba);
                // A segment of zero length becomes a circle instead of dividing by zero.
                const float h = len2 > 0.0f ? clamp01(dot(pa, ba) / len2) : 0.0f;
                return length(pa - ba * h) - radius;
            },
            {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius},
            {std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius}};
}

// Needs at least one point. Keeps the smallest squared distance to an edge and takes one root at
// the end; the sign starts as outside and flips at each edge crossed, so winding does not matter.
Shape polygon(std::vector<Vec2> points)
{
    Vec2 lo = points.front(), hi = points.front();
    for (const Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {[pts = std::move(points)](Vec2 p) {
                float best = dot(p - pts[0], p - pts[0]);
                float sign = 1.0f;
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
                    const Vec2 e = pts[j] - pts[i], w = p - pts[i];
                    const float len2 = dot(e, e);
                    const Vec2 b = w - e * (len2 > 0.0f ? clamp01(dot(w, e) / len2) : 0.0f);
                    best = std::min(best, dot(b, b));
                    // Including one end's y and excluding the other's counts a corner shared by
                    // two edges once, and horizontal edges never flip the sign.
                    const bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(best);
            },
            lo, hi};
}

// Outer and inner corners alternate in equal steps: five points give ten corners 36 degrees apart.
// `points` must be positive, since polygon reads the first corner.
Shape star(Vec2 centre, int points, float outer, float inner, float angle)
{
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = angle + static_cast<float>(i) * PI / static_cast<float>(points);
        corners.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
    }
    return polygon(std::move(corners));
}

Shape unite(Shape a, Shape b)
{
    const Vec2 lo{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
    const Vec2 hi{std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)};
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::min(da(p), db(p)); }, lo,
            hi};
}

// Negating b's distance swaps its inside and outside. Cutting can only shrink a, so a's box still
// holds the result.
Shape subtract(Shape a, Shape b)
{
    const Vec2 lo = a.min, hi = a.max;
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::max(da(p), -db(p)); }, lo,
            hi};
}

Shape outline(Shape shape, float halfWidth)
{
    const Vec2 lo = shape.min - Vec2{halfWidth, halfWidth}, hi = shape.max + Vec2{halfWidth, halfWidth};
    return {[d = std::move(shape.distance), halfWidth](Vec2 p) { return std::fabs(d(p)) - halfWidth; }, lo, hi};
}

}  // namespace material
