#pragma once

#include <utility>
#include <vector>

#include "character/humanoid.h"
#include "character/paints.h"
#include "model/mesh_builder.h"

namespace material {

// Which of a fighter's three textures each kind of part is painted on (the
// order of the textures differs between fighters).
struct TextureSlots {
    int body = 0;
    int item = 1;
    int face = 2;
};

// Skin weights that follow the figure's height: between two neighbouring
// stops (height, bone) the vertex blends their bones.
SkinFn byHeight(std::vector<std::pair<float, int>> stops);

// The common pieces of a fighter's body, placed on its skeleton.
class BodyKit {
public:
    BodyKit(MeshBuilder& mesh, const Skeleton& skeleton, const Proportions& proportions, TextureSlots textures);

    Vec3 at(int bone) const { return bind_[static_cast<std::size_t>(bone)]; }
    float headRadius() const { return proportions_.headRadius; }
    Vec3 headCentre() const;
    MeshBuilder& mesh() { return mesh_; }
    const TextureSlots& textures() const { return textures_; }

    void head(const FaceStyle& style);
    // Hair over the skull, open where the face is.
    void hairCap(const FaceStyle& style, float bulk);
    // A lock or tail of hair along a path (model space), on the face texture.
    void hairLock(const std::vector<Vec3>& path, const std::vector<float>& radii, Vec2 squash, const SkinFn& skin);
    void neck();
    void torso(const PaintFn& paint, float chest, float waist);
    // A skirt from the waist down; its hem follows the thighs a little.
    void skirt(const PaintFn& paint, float length, float hemRadius, int sides = 14);
    // One arm; side +1 is the left (+x). The sleeve covers the upper arm and
    // `sleeveOnForearm` of the forearm (0..1).
    void arm(int side, const PaintFn& sleeve, float sleeveOnForearm, float sleeveBulk = 1.0f);
    // A wide sleeve opening from the elbow to past the wrist.
    void wideCuff(int side, const PaintFn& paint, float mouth);
    void leg(int side, const PaintFn& legwear, const PaintFn& shoe);
    // A boot's shaft over the shin from the ankle up to height `top`, wider
    // there (`topRadius`); the leg's own foot is its sole and toe. With a
    // `fold` paint the top is turned down into a band of its own.
    void bootShaft(int side, const PaintFn& paint, float top, float topRadius, const PaintFn& fold = nullptr);
    // A band around a forearm (a cuff, a rolled-up sleeve) between `from`
    // and `to` of the way from the elbow to the wrist.
    void forearmBand(int side, const PaintFn& paint, float from, float to, float radius);
    // A collar standing around the base of the neck, from `bottom` to `top`
    // radius over `height`, swelling by `roll` half-way up.
    void collar(const PaintFn& paint, float bottom, float top, float height, float roll);
    // Coat tails from the waist to `length` below it, open at the front over
    // `opening` degrees, made of `panels` flat panels around the back. Each
    // panel has its own rectangle (u across it, v down it); the paint tells
    // them apart by where they are.
    void openSkirt(const PaintFn& paint, float length, float waistRadius, float hemRadius, float opening, int panels);
    // Short hair: the head with skin below the hair's edge, and the hair
    // over the skull down to `sideEdge` degrees from the eyes' level at the
    // sides (higher at the temples) and `napeEdge` at the back.
    void croppedHead(const FaceStyle& style, float sideEdge, float napeEdge);
    void hairCrop(const FaceStyle& style, float bulk, float sideEdge, float napeEdge);
    // A point `lift` times the head's radius from its centre, `around`
    // degrees from the front toward her left and `up` degrees above the
    // eyes' level.
    Vec3 onHead(float around, float up, float lift) const;

    // A robe from the waist down to `hemHeight` above the ground; its sides
    // follow the legs, the thighs above the knees and the shins below, so
    // that they stay inside when she walks or sits.
    void longRobe(const PaintFn& paint, float hemHeight, float hemRadius, int sides = 18);
    // A band around the waist (a sash or a belt) `width` high, centred
    // `above` the hips' bone.
    void waistBand(const PaintFn& paint, float above, float width, float radius);
    // One thick plaited braid along a path (model space), on the face
    // texture, tied near its end with a band of `tie`.
    void braid(const std::vector<Vec3>& path, float radius, Swatch tie, const SkinFn& skin);
    // A flat bag at the hip on `side` (+1 the left), its strap across the
    // chest (of radius `chest`, as given to torso) and over the other
    // shoulder; the buckle in `buckle`.
    void satchel(int side, float chest, const PaintFn& leather, Swatch buckle);
    // A hood up over the head with the face open, on the body texture, and
    // a rolled rim of `rim` around the opening.
    void hood(const PaintFn& paint, float bulk, Swatch rim);
    // A cape over the shoulders down to `hemHeight`, `flare` wider there than
    // at the shoulders; its sides ride on the upper arms.
    void shortCape(const PaintFn& paint, float hemHeight, float flare);

private:
    MeshBuilder& mesh_;
    const Skeleton& skeleton_;
    Proportions proportions_;
    TextureSlots textures_;
    std::vector<Vec3> bind_;
};

}  // namespace material
