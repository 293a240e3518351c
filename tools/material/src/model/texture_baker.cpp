/*
 * Paints a figure's texture by rasterising its faces in texture space instead of on the screen.
 * Each face corner is placed through its part's rectangle, and the interpolated position, normal
 * and part coordinates go to that part's paint function. A mask records which pixels were painted,
 * and the last step reads it to spread colour into the gaps around the parts.
 */
#include "model/texture_baker.h"

#include <algorithm>

#include "render/triangle.h"

namespace material {

namespace {

// Spreads painted pixels into the empty ones around them.
void growEdges(Image& image, std::vector<char>& painted, int passes)
{
    const int w = image.width(), h = image.height();
    for (int pass = 0; pass < passes; ++pass) {
        // Neighbours are tested against the mask from before this pass, so growth is at most one
        // pixel per pass in each direction. Marking pixels in the same mask would let a colour run
        // on to the right and downward within a single pass.
        std::vector<char> next = painted;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (painted[static_cast<std::size_t>(y) * w + x]) continue;
                float r = 0, g = 0, b = 0, a = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !painted[static_cast<std::size_t>(ny) * w + nx])
                            continue;
                        const Color& c = image.at(nx, ny);
                        r += c.r;
                        g += c.g;
                        b += c.b;
                        a += c.a;
                        ++n;
                    }
                if (n == 0) continue;
                const float k = 1.0f / static_cast<float>(n);
                image.at(x, y) = {r * k, g * k, b * k, a * k};
                next[static_cast<std::size_t>(y) * w + x] = 1;
            }
        painted.swap(next);
    }
}

}  // namespace

float bakedLight(Vec3 normal)
{
    const Vec3 light = normalize({0.3f, 0.85f, -0.45f});
    // Maps the cosine from -1..1 to 0..1, so the result runs from 0.58 facing away to 1.08 facing
    // the light. The baker clamps the shaded colour afterwards.
    const float wrap = 0.5f + 0.5f * dot(normalize(normal), light);
    return 0.58f + 0.5f * wrap;
}

Image bakeTexture(const Figure& figure, int texture, const Palette& palette, bool bakeLight)
{
    const int side = figure.textureSizes[static_cast<std::size_t>(texture)];
    Image image(side, side, {0.5f, 0.5f, 0.5f, 1.0f});
    std::vector<char> painted(static_cast<std::size_t>(side) * side, 0);
    const Mesh& mesh = figure.model.mesh;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const Part& part = figure.parts[static_cast<std::size_t>(figure.faceParts[f])];
        if (part.texture != texture) continue;
        const Face& face = mesh.faces[f];
        const Vertex* v[3];
        Vec2 at[3], param[3];
        for (int k = 0; k < 3; ++k) {
            const auto index = static_cast<std::size_t>(face.v[k]);
            v[k] = &mesh.vertices[index];
            param[k] = figure.params[index];
            // Part coordinates become pixels here: 0.5 in a part with origin 10 and extent 40
            // lands on 30.
            at[k] = {part.origin.x + param[k].x * part.extent.x, part.origin.y + param[k].y * part.extent.y};
        }
        // The growth of 0.7 pixels also visits centres just outside the face, where a weight may
        // be slightly negative and the inputs are extrapolated a little.
        rasterTriangle(at[0], at[1], at[2], side, side, 0.7f, [&](int x, int y, float w0, float w1, float w2) {
            PaintPoint point;
            point.param = {param[0].x * w0 + param[1].x * w1 + param[2].x * w2,
                           param[0].y * w0 + param[1].y * w1 + param[2].y * w2};
            point.position = v[0]->position * w0 + v[1]->position * w1 + v[2]->position * w2;
            point.normal = normalize(v[0]->normal * w0 + v[1]->normal * w1 + v[2]->normal * w2);
            Color c = part.paint(palette, point);
            if (bakeLight) c = shade(c, bakedLight(point.normal));
            image.at(x, y) = {clamp01(c.r), clamp01(c.g), clamp01(c.b), 1.0f};
            painted[static_cast<std::size_t>(y) * side + x] = 1;
        });
    }
    growEdges(image, painted, 4);
    return image;
}

}  // namespace material
