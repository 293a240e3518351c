#pragma once

#include <vector>

#include "image/image.h"
#include "model/model.h"
#include "render/camera.h"

namespace material {

struct DrawOptions {
    // Light the faces with one directional light plus ambient (the stages);
    // off for the fighters, whose light is in their textures.
    bool lit = false;
    Vec3 lightDirection{0, -1, 0};  // direction the light travels
    float ambient = 1.0f;
    // Linear fog on view depth; fogEnd 0 for none.
    Color fogColor{0, 0, 0, 1};
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    bool cullBackFaces = false;
};

// Draws meshes into a picture with a depth buffer, as the game would show
// them: textures per material, the faces' own winding for culling.
class Rasterizer {
public:
    Rasterizer(int width, int height, Color background);

    // `positions` replaces the mesh's own (a posed copy); `textures` holds one
    // picture per material (null for white).
    void draw(const Mesh& mesh, const std::vector<Vec3>& positions, const std::vector<const Image*>& textures,
              const Camera& camera, const DrawOptions& options);
    // Darkens the pixels at the border of what was drawn: an ink outline.
    void outline(Color ink, float depthJump);

    const Image& image() const { return image_; }

private:
    struct ClipVertex {
        Vec3 view;
        Vec2 uv;
        float light;
    };
    void drawTriangle(const ClipVertex* v, const Image* texture, const Camera& camera, const DrawOptions& options);

    Image image_;
    std::vector<float> depth_;
    std::vector<char> covered_;
};

}  // namespace material
