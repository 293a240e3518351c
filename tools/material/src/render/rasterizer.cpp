/*
 * Draws textured triangles into a picture with a depth test per pixel. Corners go to camera space,
 * are lit there once, clipped at the near plane and split into triangles again, and each triangle
 * is then filled pixel by pixel. The picture, the depth buffer and the coverage mask share one
 * row-by-row layout and are updated together. The outline step reads depth and coverage, so it
 * belongs after the draw calls whose shapes it should trace.
 */
#include "render/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/triangle.h"

namespace material {

// Depth starts at the largest float so that the first surface on a pixel wins. Coverage is kept
// apart because a drawn colour may equal the background.
Rasterizer::Rasterizer(int width, int height, Color background)
    : image_(width, height, background),
      depth_(static_cast<std::size_t>(width) * height, std::numeric_limits<float>::max()),
      covered_(static_cast<std::size_t>(width) * height, 0)
{
}

void Rasterizer::draw(const Mesh& mesh, const std::vector<Vec3>& positions, const std::vector<const Image*>& textures,
                      const Camera& camera, const DrawOptions& options)
{
    const Vec3 toLight = normalize(options.lightDirection * -1.0f);
    for (const Face& face : mesh.faces) {
        ClipVertex in[3];
        for (int k = 0; k < 3; ++k) {
            const auto index = static_cast<std::size_t>(face.v[k]);
            in[k].view = camera.toView(positions[index]);
            in[k].uv = mesh.vertices[index].uv;
            in[k].light = options.lit
                              ? std::min(1.0f, options.ambient + std::max(0.0f, dot(mesh.vertices[index].normal, toLight)))
                              : 1.0f;
        }
        // An index beyond the list gives no texture, which is drawn as white; a negative one turns
        // into a huge number in the cast and ends up the same.
        const Image* texture = static_cast<std::size_t>(face.material) < textures.size()
                                   ? textures[static_cast<std::size_t>(face.material)]
                                   : nullptr;
        // Clip against the near plane (a polygon of up to four corners).
        ClipVertex poly[4];
        // Walks the edges from a to b, keeping a when it is in front. In perspective a crossing
        // edge also adds its cut point, so one corner behind the plane gives four corners, two
        // behind give three, and three behind give none.
        int count = 0;
        for (int k = 0; k < 3; ++k) {
            const ClipVertex& a = in[k];
            const ClipVertex& b = in[(k + 1) % 3];
            const bool aIn = a.view.z >= camera.nearZ, bIn = b.view.z >= camera.nearZ;
            if (aIn) poly[count++] = a;
            if (aIn != bIn && !camera.orthographic) {
                // The corners lie on different sides, so the divisor is not zero. With nearZ 0.05
                // and depths 0 and 0.2, t is 0.25.
                const float t = (camera.nearZ - a.view.z) / (b.view.z - a.view.z);
                poly[count++] = {a.view + (b.view - a.view) * t, a.uv + (b.uv - a.uv) * t, lerp(a.light, b.light, t)};
            }
        }
        // A fan around poly[0] keeps the winding, which the culling test depends on: four corners
        // give 0 1 2 and 0 2 3. Fewer than three draw nothing.
        for (int k = 1; k + 1 < count; ++k) {
            const ClipVertex tri[3] = {poly[0], poly[k], poly[k + 1]};
            drawTriangle(tri, texture, camera, options);
        }
    }
}

void Rasterizer::drawTriangle(const ClipVertex* v, const Image* texture, const Camera& camera,
                              const DrawOptions& options)
{
    const int w = image_.width(), h = image_.height();
    Vec3 s[3];
    for (int k = 0; k < 3; ++k) s[k] = camera.toScreen(v[k].view, w, h);
    // Screen y grows downward, so front (clockwise) faces have a positive signed area here.
    const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
    if (options.cullBackFaces && area < 0.0f) return;
    const float invZ[3] = {1.0f / v[0].view.z, 1.0f / v[1].view.z, 1.0f / v[2].view.z};
    rasterTriangle({s[0].x, s[0].y}, {s[1].x, s[1].y}, {s[2].x, s[2].y}, w, h, 0.0f,
                   [&](int x, int y, float w0, float w1, float w2) {
                       float depth, u, t, light;
                       if (camera.orthographic) {
                           depth = v[0].view.z * w0 + v[1].view.z * w1 + v[2].view.z * w2;
                           u = v[0].uv.x * w0 + v[1].uv.x * w1 + v[2].uv.x * w2;
                           t = v[0].uv.y * w0 + v[1].uv.y * w1 + v[2].uv.y * w2;
                           light = v[0].light * w0 + v[1].light * w1 + v[2].light * w2;
                       } else {
                           // Across the screen 1/z changes linearly but depth and uv do not, so
                           // the values are interpolated divided by z and multiplied back. Halfway
                           // between depths 1 and 3, 1/z is 0.667 and the depth 1.5, not 2.
                           const float iz = invZ[0] * w0 + invZ[1] * w1 + invZ[2] * w2;
                           depth = 1.0f / iz;
                           u = (v[0].uv.x * invZ[0] * w0 + v[1].uv.x * invZ[1] * w1 + v[2].uv.x * invZ[2] * w2) * depth;
                           t = (v[0].uv.y * invZ[0] * w0 + v[1].uv.y * invZ[1] * w1 + v[2].uv.y * invZ[2] * w2) * depth;
                           light = (v[0].light * invZ[0] * w0 + v[1].light * invZ[1] * w1 + v[2].light * invZ[2] * w2) *
                                   depth;
                       }
                       const std::size_t index = static_cast<std::size_t>(y) * w + x;
                       // On equal depth the surface drawn first stays.
                       if (depth >= depth_[index]) return;
                       Color c = texture != nullptr ? texture->sampleWrapped(u, t) : Color{1, 1, 1, 1};
                       c = shade(c, light);
                       // Start and end both 0 skip the fog and with it a division by zero. From 10
                       // to 30, a depth of 25 gives f 0.25, the share of the surface colour that
                       // is left.
                       if (options.fogEnd > options.fogStart) {
                           const float f = clamp01((options.fogEnd - depth) / (options.fogEnd - options.fogStart));
                           c = mix(options.fogColor, c, f);
                       }
                       depth_[index] = depth;
                       covered_[index] = 1;
                       image_.at(x, y) = {clamp01(c.r), clamp01(c.g), clamp01(c.b), 1.0f};
                   });
}

void Rasterizer::outline(Color ink, float depthJump)
{
    const int w = image_.width(), h = image_.height();
    std::vector<char> edge(covered_.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (!covered_[i]) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                // The difference is signed, so at a depth step the nearer surface gets the ink and
                // the one behind it stays as it is.
                if (!covered_[j] || depth_[j] - depth_[i] > depthJump) edge[i] = 1;
            }
        }
    for (std::size_t i = 0; i < edge.size(); ++i)
        if (edge[i]) {
            // Reverses y * w + x: with w 10, index 25 is x 5, y 2.
            const int x = static_cast<int>(i % static_cast<std::size_t>(w)), y = static_cast<int>(i / static_cast<std::size_t>(w));
            image_.at(x, y) = mix(image_.at(x, y), ink, 0.85f);
        }
}

}  // namespace material
