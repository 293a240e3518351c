#pragma once

#include <vector>

#include "character/fighter_cache.h"
#include "image/image.h"
#include "render/camera.h"

namespace material {

// One model posed for a picture: its mesh at the posed positions with its
// textures per material.
struct DrawPiece {
    Mesh mesh;
    std::vector<Vec3> positions;
    std::vector<Image> textures;
    bool lit = false;  // lit from above (the orb); the rest carry their light
};

// The fighter playing model file `mesh` at `frame`, in colour `variant`.
DrawPiece fighterPiece(FighterCache& fighter, int variant, int mesh, float frame);
// The fighter's companion (if it has one) at `frame` of its loop.
std::vector<DrawPiece> companionPieces(const FighterDesign& design, float frame);
// The pieces drawn on a transparent background, `supersample` times larger
// and shrunk for smooth edges, with an ink outline when asked.
Image renderPieces(const std::vector<DrawPiece>& pieces, const Camera& camera, int width, int height, int supersample,
                   bool outline);

}  // namespace material
