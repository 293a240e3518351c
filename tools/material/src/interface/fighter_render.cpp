/*
 * Poses models and renders them to an image. A fighter's pose is computed by motionPose, while a
 * companion's comes from the matrix keys stored in its model. Both end up as DrawPieces that own
 * their mesh, positions and textures, and renderPieces draws them into one shared enlarged buffer.
 */
#include "interface/fighter_render.h"

#include "character/companions.h"
#include "character/motions.h"
#include "model/texture_baker.h"
#include "render/rasterizer.h"

namespace material {

namespace {

std::vector<Vec3> animatedPositions(const Model& model, float frame)
{
    std::vector<Mat4> locals;
    // The fraction is dropped, so there is no blending between keys: frame 2.9 uses key 2. Frames
    // must not be negative, as the tick becomes an index.
    const int tick = static_cast<int>(frame);
    for (std::size_t b = 0; b < model.skeleton.bones.size(); ++b) {
        const auto& keys = model.animation.keys.size() > b ? model.animation.keys[b] : std::vector<Mat4>{};
        // A bone without keys keeps its rest matrix. Past the end the last key holds: with 10
        // keys, tick 12 uses key 9.
        locals.push_back(keys.empty() ? model.skeleton.bones[b].local
                                      : keys[static_cast<std::size_t>(std::min<int>(tick, static_cast<int>(keys.size()) - 1))]);
    }
    return posedPositions(model, model.skeleton.world(locals));
}

}  // namespace

DrawPiece fighterPiece(FighterCache& fighter, int variant, int mesh, float frame)
{
    const Figure& figure = fighter.figure();
    DrawPiece piece;
    piece.mesh = figure.model.mesh;
    const Pose pose = motionPose(mesh, frame, fighter.design().motion);
    piece.positions = posedPositions(figure.model, figure.model.skeleton.world(poseMatrices(figure.model.skeleton, pose)));
    for (int t = 0; t < 3; ++t) piece.textures.push_back(fighter.texture(variant, t));
    return piece;
}

std::vector<DrawPiece> companionPieces(const FighterDesign& design, float frame)
{
    std::vector<DrawPiece> pieces;
    // Takes the texture by value so that a freshly baked image can be moved into the piece.
    const auto add = [&](const Model& model, Image texture, bool lit) {
        DrawPiece piece;
        piece.mesh = model.mesh;
        piece.positions = animatedPositions(model, frame);
        piece.textures.push_back(std::move(texture));
        piece.lit = lit;
        pieces.push_back(std::move(piece));
    };
    // Any other companion value leaves the list empty.
    if (design.companion == Companion::ORB) {
        const Figure orb = orbFigure();
        add(orbModel(orb), bakeTexture(orb, 0, orbColours(), false), true);
    } else if (design.companion == Companion::DOLL) {
        const Figure doll = dollFigure();
        add(dollModel(doll), bakeTexture(doll, 0, dollColours()), false);
    }
    return pieces;
}

Image renderPieces(const std::vector<DrawPiece>& pieces, const Camera& camera, int width, int height, int supersample,
                   bool outline)
{
    Rasterizer r(width * supersample, height * supersample, {0, 0, 0, 0});
    for (const DrawPiece& piece : pieces) {
        // Only pointers are gathered, in material order; the images stay in the caller's pieces.
        std::vector<const Image*> textures;
        for (const Image& t : piece.textures) textures.push_back(&t);
        DrawOptions options;
        options.lit = piece.lit;
        options.ambient = 0.75f;
        r.draw(piece.mesh, piece.positions, textures, camera, options);
    }
    // Comes after all pieces are drawn and before shrinking, so the line gets smoothed as well.
    if (outline) r.outline({0.12f, 0.06f, 0.1f, 1.0f}, 0.04f);
    // A supersample of 1 already has the requested size; smaller values are not meaningful, as the
    // buffer would be empty.
    return supersample > 1 ? downsample(r.image(), supersample) : r.image();
}

}  // namespace material
