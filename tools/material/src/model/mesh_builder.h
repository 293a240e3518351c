#pragma once

#include <functional>
#include <vector>

#include "model/figure.h"

namespace material {

// Sets the bone influences of a vertex from its part coordinates and place.
using SkinFn = std::function<void(Vertex&, Vec2 param)>;

SkinFn rigid(int bone);
// Blends from bone a to bone b along v between v0 and v1.
SkinFn blendAlong(int a, int b, float v0, float v1);

// A tube around a path: rings of `sides` points, radius per path point,
// the cross-section squashed by `squash` (x across, y toward `front`).
struct Sweep {
    std::vector<Vec3> path;
    std::vector<float> radii;
    int sides = 10;
    Vec2 squash{1, 1};
    Vec3 front{0, 0, -1};
    bool capStart = true;
    bool capEnd = true;
};

// Builds a figure part by part, then packs every part into its texture.
class MeshBuilder {
public:
    int addPart(int texture, Vec2 size, PaintFn paint);

    void sweep(int part, const Sweep& shape, const SkinFn& skin);
    // An ellipsoid from bottom to top; `keep` (optional) drops the quads
    // whose centre direction from the middle it rejects (openings).
    void ellipsoid(int part, Vec3 centre, Vec3 radii, int sides, int rings, const SkinFn& skin,
                   const std::function<bool(Vec3)>& keep = nullptr);
    // A flat shape of the given outline (x, y in its own plane) and
    // thickness, placed by `placement` (its plane is local z = 0).
    void slab(int part, const std::vector<Vec2>& outline, float thickness, const Mat4& placement, const SkinFn& skin);
    // A box of the given half sizes, placed by `placement`.
    void box(int part, Vec3 half, const Mat4& placement, const SkinFn& skin);

    // Packs the parts of each texture (sides given per texture) and sets the
    // texture coordinates and smooth normals.
    Figure finish(Skeleton skeleton, std::vector<int> textureSizes);

private:
    int addVertex(int part, Vec3 position, Vec2 param, const SkinFn& skin);
    // Adds a triangle facing away from `inside`.
    void addTriangle(int part, int a, int b, int c, Vec3 outward);
    void smoothNormals(std::size_t firstVertex);

    std::vector<Part> parts_;
    std::vector<Vertex> vertices_;
    std::vector<Vec2> params_;
    std::vector<int> vertexParts_;
    std::vector<Face> faces_;
    std::vector<int> faceParts_;
};

}  // namespace material
