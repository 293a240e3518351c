/*
 * Collects textured surfaces into one mesh and hands it over as an unskinned model. Boxes and
 * ellipsoids are both made from grid, which samples position and texture functions over 0 to 1,
 * joins the points into triangles and works out their normals. A Facing takes a face's centre and
 * returns the direction the face should look, so callers need not care about the order of corners.
 * Pieces add up in mesh_ until finish copies it.
 */
#include "stage/scenery_builder.h"

#include <cmath>

namespace material {

Facing toward(Vec3 point)
{
    return [point](Vec3 c) { return point - c; };
}

Facing awayFrom(Vec3 point)
{
    return [point](Vec3 c) { return c - point; };
}

Facing along(Vec3 direction)
{
    return [direction](Vec3) { return direction; };
}

// nu and nv must be at least 1, since both are divisors. Each call adds its own vertices and
// shares none with earlier grids, so edges between two grids, such as those of a box, stay sharp.
void SceneryBuilder::grid(int material, int nu, int nv, const std::function<Vec3(float, float)>& position,
                          const std::function<Vec2(float, float)>& uv, const Facing& facing)
{
    const int first = static_cast<int>(mesh_.vertices.size());
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(nu), v = static_cast<float>(j) / static_cast<float>(nv);
            Vertex vx;
            vx.position = position(u, v);
            vx.uv = uv(u, v);
            // Starts at zero because the faces below add their normals to it.
            vx.normal = {0, 0, 0};
            mesh_.vertices.push_back(vx);
        }
    const auto at = [&](int i, int j) { return first + j * (nu + 1) + i; };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const int quad[2][3] = {{at(i, j), at(i + 1, j), at(i + 1, j + 1)}, {at(i, j), at(i + 1, j + 1), at(i, j + 1)}};
            for (const auto& tri : quad) {
                Face f;
                f.material = material;
                const Vec3 a = mesh_.vertices[static_cast<std::size_t>(tri[0])].position;
                const Vec3 b = mesh_.vertices[static_cast<std::size_t>(tri[1])].position;
                const Vec3 c = mesh_.vertices[static_cast<std::size_t>(tri[2])].position;
                Vec3 n = cross(b - a, c - a);
                // Skips triangles with no area, which have no direction. The bottom of an
                // ellipsoid makes them, as a whole row of points falls on one spot there.
                if (length(n) < 1e-9f) continue;
                f.v[0] = tri[0];
                f.v[1] = tri[1];
                f.v[2] = tri[2];
                // Clockwise seen from the side it faces.
                if (dot(n, facing((a + b + c) * (1.0f / 3.0f))) < 0.0f) {
                    std::swap(f.v[1], f.v[2]);
                    n = n * -1.0f;
                }
                for (int k : f.v) {
                    Vertex& vx = mesh_.vertices[static_cast<std::size_t>(k)];
                    // n is not yet unit length: it grows with the triangle's area, so larger faces
                    // count for more in the smoothed normal.
                    vx.normal = vx.normal + n;
                }
                mesh_.faces.push_back(f);
            }
        }
    // Starts at first so that normals of earlier grids are left alone.
    for (std::size_t k = static_cast<std::size_t>(first); k < mesh_.vertices.size(); ++k)
        mesh_.vertices[k].normal = normalize(mesh_.vertices[k].normal);
}

// Makes four sides and a top but no underside, so a box should stand on something or be seen from
// above. tile is the length one texture repeat covers and must not be zero.
void SceneryBuilder::box(int material, Vec3 centre, Vec3 half, float tile)
{
    const Facing out = awayFrom(centre);
    const Vec3 lo = centre - half, hi = centre + half;
    // Four walls, each mapped along its own length and the height.
    const Vec3 corners[4] = {{lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z}};
    for (int s = 0; s < 4; ++s) {
        const Vec3 a = corners[s], b = corners[(s + 1) % 4];
        const float len = length(b - a);
        grid(material, 1, 1, [=](float u, float v) { return Vec3{lerp(a.x, b.x, u), lerp(lo.y, hi.y, v), lerp(a.z, b.z, u)}; },
             [=](float u, float v) { return Vec2{u * len / tile, (1.0f - v) * (hi.y - lo.y) / tile}; }, out);
    }
    grid(material, 1, 1, [=](float u, float v) { return Vec3{lerp(lo.x, hi.x, u), hi.y, lerp(lo.z, hi.z, v)}; },
         [=](float u, float v) { return Vec2{u * (hi.x - lo.x) / tile, v * (hi.z - lo.z) / tile}; }, along({0, 1, 0}));
}

void SceneryBuilder::ellipsoid(int material, Vec3 centre, Vec3 radii, int sides, int rings, Vec2 uv0, Vec2 uv1)
{
    grid(material, sides, rings,
         [=](float u, float v) {
             // v runs from the bottom pole to the top one, so the texture's v is reversed to put
             // uv0.y at the top. The columns at u = 0 and u = 1 coincide in space but stay
             // separate vertices, as they need different texture coordinates.
             const float lat = PI * v, lon = 2.0f * PI * u;
             return centre + Vec3{std::sin(lat) * std::cos(lon), -std::cos(lat), std::sin(lat) * std::sin(lon)} * radii;
         },
         [=](float u, float v) { return Vec2{lerp(uv0.x, uv1.x, u), lerp(uv1.y, uv0.y, v)}; }, awayFrom(centre));
}

Model SceneryBuilder::finish(const std::string& meshName, const std::vector<std::string>& textures) const
{
    Model model;
    model.skeleton.add("stage", NO_BONE, {0, 0, 0});
    model.mesh = mesh_;
    // Materials are added in list order, so entry i is what faces with material number i use.
    for (const std::string& t : textures) model.mesh.materials.push_back({{1, 1, 1, 1}, t});
    model.meshName = meshName;
    model.skinned = false;
    return model;
}

}  // namespace material
