/*
 * Designs a second kind of fighter on the same `BodyKit` pieces, with her own proportions, paints
 * and a set of slab wings. `buildFiuna` fixes the proportions first, builds the skeleton from
 * them, then adds head, hair, clothes and wings to one mesh. `fiunaDesign` bundles that builder
 * with the palettes, texture names and slot orders.
 */
#include "character/fiuna.h"

#include <cmath>

#include "character/body_kit.h"

namespace material {

namespace {

// Body, item, face; the inner order of `textureFiles` has to match.
constexpr TextureSlots SLOTS{0, 1, 2};

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xFFE8DC);
    p.hair = rgb(0x8ACCF8);
    p.hairDark = rgb(0x3C7CC0);
    p.eyes = rgb(0x2A70D8);
    p.primary = rgb(0x3A84E4);
    p.primaryDark = rgb(0x1E4EA0);
    p.secondary = rgb(0xF6FAFF);
    p.trim = rgb(0xF6FAFF);
    p.accent = rgb(0x2A5CE0);
    p.legwear = rgb(0xF6F6FA);
    p.shoes = rgb(0x2848A0);
    p.item = rgb(0xA8E8FF);
    p.itemDark = rgb(0x4AA8E8);
    p.itemAccent = rgb(0xFFFFFF);
    return p;
}

// Skin, whites and the item colours stay as in the normal palette, which is what lets both
// variants name the same item texture.
Palette anotherColours()
{
    Palette p = normalColours();
    p.hair = rgb(0xF4A8D0);
    p.hairDark = rgb(0xC05890);
    p.eyes = rgb(0xD03078);
    p.primary = rgb(0xE45C9C);
    p.primaryDark = rgb(0x9C2A60);
    p.accent = rgb(0xC02870);
    p.shoes = rgb(0x8A2050);
    return p;
}

// The paint outlives this call, so it captures `hem` by value. Above `hem` the skirt is white;
// below it, eight whole waves shade the folds and meet at the seam.
PaintFn dressPaint(float hem)
{
    return [hem](const Palette& p, const PaintPoint& at) {
        if (at.param.y > hem) return p.secondary;
        return mix(p.primary, p.primaryDark, 0.25f * (0.5f + 0.5f * std::cos(at.param.x * 2.0f * PI * 8.0f)));
    };
}

PaintFn shirtTop()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // A white shirt above the dress's neckline, a red tie at the collar.
        const float neckline = 0.55f + 0.25f * std::fabs(u - 0.5f) * 2.0f;
        if (v > neckline) {
            // The tie's red is a fixed colour, not a palette role, so it is the same in both
            // variants.
            if (std::fabs(u - 0.5f) < 0.05f && v > 0.62f && v < 0.9f) return rgb(0xD82838);
            return p.secondary;
        }
        return p.primary;
    };
}

void buildWings(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const int part = mesh.addPart(SLOTS.item, {100, 100}, [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // Bright facets toward the edges, a deep core.
        const float edge = std::fmin(std::fmin(u, 1.0f - u) * 3.0f, 1.0f);
        Color c = mix(p.itemAccent, p.item, edge);
        const float facet = std::fabs(u - 0.5f) + 0.3f * v;
        return mix(c, p.itemDark, 0.35f * smoothstep(0.3f, 0.9f, facet));
    });
    // A kite with its base at the origin, so scaling and turning it leave the root where it is.
    const std::vector<Vec2> shard = {{0.0f, 0.0f}, {0.05f, 0.09f}, {0.0f, 0.36f}, {-0.05f, 0.09f}};
    for (int side : {-1, 1}) {
        const int bone = side > 0 ? WING_L : WING_R;
        const Vec3 root = kit.at(bone);
        for (int k = 0; k < 3; ++k) {
            // Fanned out sideways and back, the lowest one shortest.
            const float spread = 55.0f + 28.0f * static_cast<float>(k);
            const float scale = 1.0f - 0.2f * static_cast<float>(k);
            std::vector<Vec2> outline;
            for (const Vec2& q : shard) outline.push_back(q * scale);
            // Turned about its base first, then carried to the wing bone. `side` flips both angles
            // and the sideways offset to mirror the pair, and the small steps in `k` keep the
            // shards from starting at the same point.
            const Mat4 place = Mat4::rotationZ(radians(-static_cast<float>(side) * spread)) *
                               Mat4::rotationY(radians(static_cast<float>(side) * -25.0f)) *
                               Mat4::translation(root + Vec3{static_cast<float>(side) * 0.02f, -0.03f * k, 0.01f * k});
            mesh.slab(part, outline, 0.012f, place, rigid(bone));
        }
    }
}

Figure buildFiuna()
{
    Proportions prop;
    // Set before `buildHumanoid` and the kit, which both read them; a later change would leave
    // skeleton and body pieces disagreeing.
    prop.hipHeight = 0.7f;
    prop.spine = 0.09f;
    prop.chest = 0.145f;
    prop.neck = 0.15f;
    prop.shoulderX = 0.14f;
    prop.upperArm = 0.21f;
    prop.forearm = 0.19f;
    prop.thigh = 0.33f;
    prop.shin = 0.33f;
    prop.headRadius = 0.135f;
    const Skeleton skeleton = buildHumanoid(prop);
    MeshBuilder mesh;
    BodyKit kit(mesh, skeleton, prop, SLOTS);
    FaceStyle face;
    face.hairline = 11.0f;
    face.eyeSize = 1.1f;
    kit.head(face);
    kit.hairCap(face, 1.09f);
    const Vec3 head = kit.headCentre();
    // Short spiky locks, and a big bow on the crown.
    for (int i = 0; i < 9; ++i) {
        // Nine locks from one side round the back to the other: i = 0 is just in front of +x, i =
        // 4 straight back, i = 8 just in front of -x. They are short enough to follow the head
        // alone, and the last radius of 0 makes the spikes.
        const float a = PI * (-0.05f + 1.1f * static_cast<float>(i) / 8.0f);
        const Vec3 dir{std::cos(a), 0, std::sin(a) * 0.9f + 0.1f};
        kit.hairLock({head + dir * 0.11f + Vec3{0, 0.03f, 0}, head + dir * 0.15f + Vec3{0, -0.06f, 0},
                      head + dir * 0.17f + Vec3{0, -0.12f, 0}},
                     {0.045f, 0.035f, 0.0f}, {1.0f, 0.55f}, rigid(HEAD));
    }
    // The bow is painted on the face texture, since its `accent` colour differs between variants
    // and the item texture is shared.
    kit.bow(head + Vec3{0, kit.headRadius() * 1.0f, 0.02f}, 0.075f, &Palette::accent, {0, 0.5f, -1.0f}, rigid(HEAD),
            SLOTS.face);
    kit.neck();
    kit.torso(shirtTop(), 0.108f, 0.088f);
    kit.skirt(dressPaint(0.9f), 0.36f, 0.25f, 16);
    for (int side : {-1, 1}) {
        // A sleeve of 0 on the forearm ends at the elbow and leaves the lower arm bare.
        kit.arm(side, solid(&Palette::secondary), 0.0f, 1.25f);
        kit.leg(side, solid(&Palette::legwear), solid(&Palette::shoes));
    }
    buildWings(kit);
    return mesh.finish(skeleton, {256, 128, 256});
}

}  // namespace

FighterDesign fiunaDesign()
{
    FighterDesign design;
    design.folder = "04_fiuna";
    design.number = "04";
    // Both variants name `fiuna_item.tga`: the wings use only item colours, which the palettes
    // share. Giving a variant its own item colours needs a separate file here.
    design.textureFiles = {{{"fiuna_body.tga", "fiuna_item.tga", "fiuna_face.tga"},
                          {"fiuna_body_another.tga", "fiuna_item.tga", "fiuna_face_another.tga"}}};
    design.materialMap = {{{2, 1, 0}, {2, 1, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {0, 2, 1}}};
    design.palettes = {normalColours(), anotherColours()};
    design.motion.walkLoopStart = 10;
    design.motion.knockdownEnd = 99;
    design.motion.floats = true;
    design.build = buildFiuna;
    return design;
}

}  // namespace material
