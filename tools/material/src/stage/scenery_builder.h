#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/model.h"

namespace material {

// Which way a face must show: given its centre, the direction its front
// side looks to (the stages are drawn with back faces culled).
using Facing = std::function<Vec3(Vec3 centre)>;

Facing toward(Vec3 point);
Facing awayFrom(Vec3 point);
Facing along(Vec3 direction);

// Builds a stage's one unskinned mesh from grids of quads with explicit
// texture coordinates.
class SceneryBuilder {
public:
    // (nu + 1) x (nv + 1) vertices at position(u, v) for u, v in [0, 1];
    // texture coordinates from uv(u, v); smooth normals within the grid.
    void grid(int material, int nu, int nv, const std::function<Vec3(float, float)>& position,
              const std::function<Vec2(float, float)>& uv, const Facing& facing);
    // A box's five visible sides (no bottom), texture repeating every `tile` units.
    void box(int material, Vec3 centre, Vec3 half, float tile);
    // An ellipsoid with texture coordinates u around and v from bottom to top,
    // mapped into [uv0, uv1].
    void ellipsoid(int material, Vec3 centre, Vec3 radii, int sides, int rings, Vec2 uv0, Vec2 uv1);

    const Mesh& mesh() const { return mesh_; }
    // The finished model: one root frame holding the mesh, one material per
    // texture file in order.
    Model finish(const std::string& meshName, const std::vector<std::string>& textures) const;

private:
    Mesh mesh_;
};

}  // namespace material
