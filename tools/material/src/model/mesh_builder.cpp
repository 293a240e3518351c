/*
 * Builds a skinned mesh out of simple shapes and lays its parts out in texture atlases. Callers
 * first register a part with addPart, then pass its index to sweep, ellipsoid, slab or box, which
 * append vertices and triangles through addVertex and addTriangle. Each shape remembers where its
 * vertices start and computes normals for that range alone, so shapes do not smooth into each
 * other. Texture coordinates can only be known once all parts are packed, so finish comes last and
 * derives them from the stored per-part coordinates.
 */
#include "model/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace material {

namespace {

// Free pixels kept around each rectangle: 4 at the texture's border and 8 between neighbours, 4
// for each of the two.
constexpr int ATLAS_PADDING = 4;

// Ear clipping of a simple polygon; returns index triples.
std::vector<int> triangulate(const std::vector<Vec2>& poly)
{
    // Works on a shrinking ring of indices into `poly`, so the result refers to the caller's
    // points and the points themselves are never moved.
    std::vector<int> idx(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) idx[i] = static_cast<int>(i);
    float area = 0.0f;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        area += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    // The signed area tells the direction of the outline. Negative means clockwise, and reversing
    // it lets the tests below assume counterclockwise order.
    if (area < 0.0f) std::reverse(idx.begin(), idx.end());
    const auto cross2 = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<int> out;
    // Bounds the number of passes to the square of the point count, so odd input cannot loop
    // forever.
    std::size_t guard = 0;
    while (idx.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Vec2 a = poly[static_cast<std::size_t>(ia)], b = poly[static_cast<std::size_t>(ib)],
                       c = poly[static_cast<std::size_t>(ic)];
            // A reflex or straight corner cannot be an ear.
            if (cross2(a, b, c) <= 0.0f) continue;
            bool inside = false;
            for (int k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                const Vec2 p = poly[static_cast<std::size_t>(k)];
                // Points on the triangle's edges count as inside, so an ear touching another
                // corner is refused.
                if (cross2(a, b, p) >= 0.0f && cross2(b, c, p) >= 0.0f && cross2(c, a, p) >= 0.0f) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            // For a square the first ear is (3, 0, 1), which leaves 1, 2, 3 for the closing
            // triple: two triangles for four points.
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // With no ear left, as can happen with a self-crossing outline, the triangles found so far
        // are returned.
        if (!clipped) break;
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace

SkinFn rigid(int bone)
{
    // Fills the first influence only; the other slots keep the defaults of Vertex.
    return [bone](Vertex& v, Vec2) {
        v.bones[0] = bone;
        v.weights[0] = 1.0f;
    };
}

SkinFn blendAlong(int a, int b, float v0, float v1)
{
    return [=](Vertex& v, Vec2 param) {
        // Blends by the part's v coordinate, with v0 below v1. Between 0.4 and 0.6, v 0.5 gives
        // equal weights and v 0.45 gives about 0.84 for `a` and 0.16 for `b`.
        const float t = smoothstep(v0, v1, param.y);
        v.bones[0] = a;
        v.bones[1] = b;
        v.weights[0] = 1.0f - t;
        v.weights[1] = t;
        // At either end just one bone remains, always in slot 0, so no vertex carries a bone with
        // zero weight.
        if (t >= 1.0f) {
            v.bones[0] = b;
            v.bones[1] = NO_BONE;
            v.weights[0] = 1.0f;
            v.weights[1] = 0.0f;
        } else if (t <= 0.0f) {
            v.bones[1] = NO_BONE;
            v.weights[1] = 0.0f;
        }
    };
}

int MeshBuilder::addPart(int texture, Vec2 size, PaintFn paint)
{
    // The atlas position and extent stay empty until finish fills them. The returned index is what
    // the shape methods expect as `part`.
    parts_.push_back({texture, size, std::move(paint), {}, {}});
    return static_cast<int>(parts_.size()) - 1;
}

int MeshBuilder::addVertex(int part, Vec3 position, Vec2 param, const SkinFn& skin)
{
    Vertex v;
    v.position = position;
    // The position is set before the skin function runs, so that function may use it as well as
    // the coordinates.
    skin(v, param);
    // These three arrays run in parallel and must grow together: finish looks up a vertex's part
    // and coordinates by the same index.
    vertices_.push_back(v);
    params_.push_back(param);
    vertexParts_.push_back(part);
    return static_cast<int>(vertices_.size()) - 1;
}

void MeshBuilder::addTriangle(int part, int a, int b, int c, Vec3 outward)
{
    const Vec3 pa = vertices_[static_cast<std::size_t>(a)].position;
    const Vec3 n = cross(vertices_[static_cast<std::size_t>(b)].position - pa, vertices_[static_cast<std::size_t>(c)].position - pa);
    // Drops triangles without area, such as those with two corners at one place, because they have
    // no usable direction.
    if (length(n) < 1e-12f) return;
    // Clockwise seen from outside: the front side for the game's culling.
    if (dot(n, outward) < 0.0f) std::swap(b, c);
    Face f;
    f.v[0] = a;
    f.v[1] = b;
    f.v[2] = c;
    f.material = parts_[static_cast<std::size_t>(part)].texture;
    // Kept parallel to faceParts_, so a dropped triangle must add to neither.
    faces_.push_back(f);
    faceParts_.push_back(part);
}

// Places a ring of vertices around each path point and joins neighbouring rings with triangles.
// The path must not be empty, and radii needs one entry for each of its points.
void MeshBuilder::sweep(int part, const Sweep& shape, const SkinFn& skin)
{
    const std::size_t first = vertices_.size();
    const std::size_t n = shape.path.size();
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + length(shape.path[i] - shape.path[i - 1]);
    // Makes v proportional to length rather than point count: segments of length 1 and 3 give v 0,
    // 0.25 and 1. If all points coincide, dividing by 1 leaves v at 0.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    std::vector<std::vector<int>> rings(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points use the direction between both neighbours, which tilts the ring halfway
        // into a bend. The end points have one neighbour and use that segment.
        const Vec3 tangent = normalize(shape.path[std::min(i + 1, n - 1)] - shape.path[i > 0 ? i - 1 : 0]);
        // Removes the share of `front` that runs along the path, so the ring lies square to it.
        // When almost nothing remains, a direction derived from the x axis stands in.
        Vec3 front = shape.front - tangent * dot(shape.front, tangent);
        if (length(front) < 1e-4f) front = cross(tangent, Vec3{1, 0, 0});
        front = normalize(front);
        const Vec3 side = normalize(cross(tangent, front));
        const float v = along[i] / total;
        // Runs to `sides` inclusive: the first and last vertices share a place but carry u 0 and
        // 1, so the texture does not run backwards across the seam.
        for (int j = 0; j <= shape.sides; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(shape.sides);
            // u = 0.5 faces `front`: the seam is at the back.
            const float phi = 2.0f * PI * (u - 0.5f);
            const Vec3 dir = front * (std::cos(phi) * shape.squash.y) + side * (std::sin(phi) * shape.squash.x);
            rings[i].push_back(addVertex(part, shape.path[i] + dir * shape.radii[i], {u, v}, skin));
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (int j = 0; j < shape.sides; ++j) {
            const int a = rings[i][static_cast<std::size_t>(j)], b = rings[i][static_cast<std::size_t>(j + 1)];
            const int c = rings[i + 1][static_cast<std::size_t>(j)], d = rings[i + 1][static_cast<std::size_t>(j + 1)];
            const Vec3 mid = (shape.path[i] + shape.path[i + 1]) * 0.5f;
            const Vec3 outward = (vertices_[static_cast<std::size_t>(a)].position +
                                  vertices_[static_cast<std::size_t>(d)].position) * 0.5f - mid;
            // A ring of radius 0 is a single point, so one triangle of each quad collapses.
            // Skipping it turns a tapered end into a plain fan.
            if (shape.radii[i] > 0.0f) addTriangle(part, a, b, d, outward);
            if (shape.radii[i + 1] > 0.0f) addTriangle(part, a, d, c, outward);
        }
    const auto cap = [&](std::size_t i, bool start) {
        if (shape.radii[i] <= 0.0f) return;
        const Vec3 tangent = normalize(shape.path[std::min(i + 1, n - 1)] - shape.path[i > 0 ? i - 1 : 0]);
        // The fan reuses the ring's own vertices and adds only a centre. The cap's normals are
        // therefore averaged with the walls and its rim is shaded round.
        const int centre = addVertex(part, shape.path[i], {0.5f, start ? 0.0f : 1.0f}, skin);
        for (int j = 0; j < shape.sides; ++j)
            addTriangle(part, centre, rings[i][static_cast<std::size_t>(j)], rings[i][static_cast<std::size_t>(j + 1)],
                        start ? tangent * -1.0f : tangent);
    };
    if (shape.capStart) cap(0, true);
    if (shape.capEnd) cap(n - 1, false);
    smoothNormals(first);
}

// Builds a grid of rings from bottom to top, with a doubled column at the seam as in sweep. When
// given, `keep` decides cell by cell what is covered, which allows open shapes.
void MeshBuilder::ellipsoid(int part, Vec3 centre, Vec3 radii, int sides, int rings, const SkinFn& skin,
                            const std::function<bool(Vec3)>& keep)
{
    const std::size_t first = vertices_.size();
    std::vector<std::vector<int>> grid(static_cast<std::size_t>(rings) + 1);
    std::vector<std::vector<Vec3>> dirs(static_cast<std::size_t>(rings) + 1);
    for (int i = 0; i <= rings; ++i) {
        const float v = static_cast<float>(i) / static_cast<float>(rings);
        const float lat = PI * v;  // 0 at the bottom
        for (int j = 0; j <= sides; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(sides);
            const float phi = 2.0f * PI * (u - 0.5f);
            // u = 0.5 looks toward -z, the figures' front.
            const Vec3 dir{std::sin(lat) * std::sin(phi), -std::cos(lat), -std::sin(lat) * std::cos(phi)};
            dirs[static_cast<std::size_t>(i)].push_back(dir);
            grid[static_cast<std::size_t>(i)].push_back(addVertex(part, centre + dir * radii, {u, v}, skin));
        }
    }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            const auto I = static_cast<std::size_t>(i), J = static_cast<std::size_t>(j);
            const Vec3 mid = normalize(dirs[I][J] + dirs[I + 1][J + 1]);
            // `keep` receives the unit direction of the cell's middle, before centre and radii are
            // applied. Vertices of refused cells remain, possibly without a face.
            if (keep && !keep(mid)) continue;
            const int a = grid[I][J], b = grid[I][J + 1], c = grid[I + 1][J], d = grid[I + 1][J + 1];
            // At the bottom pole a and b coincide, at the top c and d. They are skipped by row,
            // because the sine of a rounded PI is not exactly zero and a sliver could pass the
            // area test.
            if (i > 0) addTriangle(part, a, b, d, mid);
            if (i + 1 < rings) addTriangle(part, a, d, c, mid);
        }
    smoothNormals(first);
}

// Extrudes an outline in the local xy plane to both sides of z 0, then applies `placement`. The
// outline needs at least one point, since front() is read at once.
void MeshBuilder::slab(int part, const std::vector<Vec2>& outline, float thickness, const Mat4& placement,
                       const SkinFn& skin)
{
    const std::size_t first = vertices_.size();
    Vec2 lo = outline.front(), hi = outline.front();
    for (const Vec2& p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const auto paramOf = [&](Vec2 p) {
        // Maps the bounding box to 0..1 with v flipped, so the highest point gets v 0. The small
        // minimum avoids dividing by zero for an outline without width or height.
        return Vec2{(p.x - lo.x) / std::max(hi.x - lo.x, 1e-6f), 1.0f - (p.y - lo.y) / std::max(hi.y - lo.y, 1e-6f)};
    };
    const std::vector<int> tris = triangulate(outline);
    const float h = thickness * 0.5f;
    const Vec3 normalFront = normalize(placement.transformDirection({0, 0, -1}));
    std::vector<int> front, back;
    for (const Vec2& p : outline) {
        // Front and back points use the same coordinates, so both faces show the same piece of the
        // texture.
        front.push_back(addVertex(part, placement.transformPoint({p.x, p.y, -h}), paramOf(p), skin));
        back.push_back(addVertex(part, placement.transformPoint({p.x, p.y, h}), paramOf(p), skin));
    }
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const auto a = static_cast<std::size_t>(tris[t]), b = static_cast<std::size_t>(tris[t + 1]),
                   c = static_cast<std::size_t>(tris[t + 2]);
        addTriangle(part, front[a], front[b], front[c], normalFront);
        addTriangle(part, back[a], back[b], back[c], normalFront * -1.0f);
    }
    // Side walls get their own vertices so the flat faces keep sharp normals.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t j = (i + 1) % outline.size();
        const Vec2 edge = outline[j] - outline[i];
        const Vec3 out = normalize(placement.transformDirection({edge.y, -edge.x, 0}));
        // Picks the sign that points away from the bounding box's centre. For the bottom edge of
        // box(), running from left to right, the first candidate already points down and is kept.
        const Vec3 outward = dot(out, placement.transformPoint({outline[i].x, outline[i].y, 0}) -
                                          placement.transformPoint({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0})) >= 0
                                 ? out
                                 : out * -1.0f;
        // Both ends of the thickness get the same coordinates, so a wall repeats the texture's
        // colours along the outline.
        const int a = addVertex(part, vertices_[static_cast<std::size_t>(front[i])].position, paramOf(outline[i]), skin);
        const int b = addVertex(part, vertices_[static_cast<std::size_t>(front[j])].position, paramOf(outline[j]), skin);
        const int c = addVertex(part, vertices_[static_cast<std::size_t>(back[i])].position, paramOf(outline[i]), skin);
        const int d = addVertex(part, vertices_[static_cast<std::size_t>(back[j])].position, paramOf(outline[j]), skin);
        addTriangle(part, a, b, d, outward);
        addTriangle(part, a, d, c, outward);
    }
    // Flat faces: the normals of their own faces, not smoothed with the walls.
    for (std::size_t v = first; v < vertices_.size(); ++v) vertices_[v].normal = {0, 0, 0};
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        const Face& face = faces_[f];
        // A shape's faces use only its own vertices, so testing one corner is enough to skip
        // earlier shapes.
        if (static_cast<std::size_t>(face.v[0]) < first) continue;
        const Vec3 p0 = vertices_[static_cast<std::size_t>(face.v[0])].position;
        const Vec3 n = cross(vertices_[static_cast<std::size_t>(face.v[1])].position - p0,
                             vertices_[static_cast<std::size_t>(face.v[2])].position - p0);
        // Sums by vertex index, not by position as smoothNormals does, which would merge the walls
        // with the faces. addTriangle has already ordered the corners so that the cross product
        // points outward.
        for (int k = 0; k < 3; ++k) vertices_[static_cast<std::size_t>(face.v[k])].normal = vertices_[static_cast<std::size_t>(face.v[k])].normal + n;
    }
    for (std::size_t v = first; v < vertices_.size(); ++v) vertices_[v].normal = normalize(vertices_[v].normal);
}

void MeshBuilder::box(int part, Vec3 half, const Mat4& placement, const SkinFn& skin)
{
    // slab takes the full thickness and halves it again, hence the doubled half.z.
    slab(part, {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, half.z * 2.0f, placement,
         skin);
}

void MeshBuilder::smoothNormals(std::size_t firstVertex)
{
    // Vertices at the same place (seams, poles) share one normal.
    std::map<std::tuple<long, long, long>, Vec3> sums;
    const auto key = [](Vec3 p) {
        // Rounds to a grid of 0.0001 units, so copies that differ by tiny float errors usually get
        // the same key: 0.12341 and 0.12344 both become 1234.
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        const Face& face = faces_[f];
        if (static_cast<std::size_t>(face.v[0]) < firstVertex) continue;
        const Vec3 p0 = vertices_[static_cast<std::size_t>(face.v[0])].position;
        const Vec3 n = cross(vertices_[static_cast<std::size_t>(face.v[1])].position - p0,
                             vertices_[static_cast<std::size_t>(face.v[2])].position - p0);
        for (int k = 0; k < 3; ++k) {
            Vec3& sum = sums[key(vertices_[static_cast<std::size_t>(face.v[k])].position)];
            // The cross product is not normalised, so larger triangles weigh more in the shared
            // normal.
            sum = sum + n;
        }
    }
    for (std::size_t v = firstVertex; v < vertices_.size(); ++v) {
        const auto it = sums.find(key(vertices_[v].position));
        // Vertices without a face, such as those ellipsoid leaves behind, get an upward normal
        // instead of a normalised zero vector.
        vertices_[v].normal = it == sums.end() ? Vec3{0, 1, 0} : normalize(it->second);
    }
}

Figure MeshBuilder::finish(Skeleton skeleton, std::vector<int> textureSizes)
{
    // Shelf packing per texture; everything shrinks until it fits.
    for (std::size_t t = 0; t < textureSizes.size(); ++t) {
        const float side = static_cast<float>(textureSizes[t]);
        std::vector<std::size_t> order;
        for (std::size_t p = 0; p < parts_.size(); ++p)
            if (parts_[p].texture == static_cast<int>(t)) order.push_back(p);
        // Tallest first, so the first part of a row sets its height and little space is lost below
        // the others. The stable sort keeps equal heights in the order they were added, which
        // makes the layout repeatable.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return parts_[a].size.y > parts_[b].size.y; });
        // One scale serves all parts of a texture, and each texture finds its own. A failed try
        // needs no undoing, because the next one assigns every rectangle again.
        for (float scale = 1.0f; scale > 0.05f; scale *= 0.9f) {
            float x = ATLAS_PADDING, y = ATLAS_PADDING, rowHeight = 0.0f;
            bool fits = true;
            for (std::size_t p : order) {
                const float w = std::floor(parts_[p].size.x * scale), h = std::floor(parts_[p].size.y * scale);
                // With side 256 and three parts of 100 by 50, the first two start at x 4 and 112.
                // The third would end at 324 with its padding, so it moves to x 4, y 62.
                if (x + w + ATLAS_PADDING > side) {
                    x = ATLAS_PADDING;
                    y += rowHeight + 2 * ATLAS_PADDING;
                    rowHeight = 0.0f;
                }
                // Checks the width again after the row change, as a part wider than the texture
                // fits in no row.
                if (w + 2 * ATLAS_PADDING > side || y + h + ATLAS_PADDING > side) {
                    fits = false;
                    break;
                }
                parts_[p].origin = {x, y};
                parts_[p].extent = {w, h};
                x += w + 2 * ATLAS_PADDING;
                rowHeight = std::max(rowHeight, h);
            }
            if (fits) break;
        }
    }
    Figure figure;
    for (std::size_t v = 0; v < vertices_.size(); ++v) {
        const Part& part = parts_[static_cast<std::size_t>(vertexParts_[v])];
        const float side = static_cast<float>(textureSizes[static_cast<std::size_t>(part.texture)]);
        // Turns part coordinates into texture coordinates: origin 62, extent 50 and v 0.5 give
        // pixel 87, or about 0.34 of a 256 pixel side.
        vertices_[v].uv = {(part.origin.x + params_[v].x * part.extent.x) / side,
                           (part.origin.y + params_[v].y * part.extent.y) / side};
    }
    figure.model.skeleton = std::move(skeleton);
    figure.model.mesh.vertices = vertices_;
    figure.model.mesh.faces = faces_;
    figure.model.skinned = true;
    figure.parts = parts_;
    figure.params = params_;
    figure.faceParts = faceParts_;
    // Moved only here, because the loop above still reads the sizes.
    figure.textureSizes = std::move(textureSizes);
    return figure;
}

}  // namespace material
