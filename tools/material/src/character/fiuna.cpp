/*
 * Builds one fighter's figure and gathers her design: palettes, texture file names, slot maps,
 * motion numbers and the function that makes the mesh. fiunaDesign only stores buildFiuna, so no
 * geometry exists until design.build is called. buildFiuna makes the skeleton first, hands it with
 * an empty MeshBuilder to a BodyKit, adds body, clothes and belt gear through that kit, and calls
 * finish last. The paint functions receive the palette as an argument, so the same figure can be
 * painted in either colour variant.
 */
#include "character/fiuna.h"

#include <cmath>

#include "character/body_kit.h"

namespace material {

namespace {

constexpr TextureSlots SLOTS{0, 1, 2};

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xFFE8DC);
    p.hair = rgb(0xC8783A);
    p.hairDark = rgb(0x8A4A1E);
    p.eyes = rgb(0x6A4AA8);
    p.primary = rgb(0xD8C08A);
    p.primaryDark = rgb(0x9A8050);
    p.secondary = rgb(0x6A3AA8);
    p.trim = rgb(0x3A1E66);
    p.accent = rgb(0x5A3A22);
    p.legwear = rgb(0x3A3444);
    p.shoes = rgb(0x7A5A3A);
    // The pouch and the charm keep their leather and copper in both colours:
    // one file serves both.
    p.item = rgb(0xA8844E);
    p.itemDark = rgb(0x5A4026);
    p.itemAccent = rgb(0xC8783A);
    return p;
}

// Starts from the normal palette, so whatever is not named here, skin, hair, eyes and item colours
// included, stays equal in both variants.
Palette anotherColours()
{
    Palette p = normalColours();
    p.primary = rgb(0xA8A8A0);
    p.primaryDark = rgb(0x6A6A64);
    p.secondary = rgb(0xD85A4A);
    p.trim = rgb(0x8A2E24);
    return p;
}

PaintFn tunicTop()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // A laced slit at the neck and a seam down the front.
        if (std::fabs(u - 0.5f) < 0.012f && v > 0.7f) return p.primaryDark;
        // The laces: v * 30 gives a row every 1/30 of the height, painted for the first 0.3 of
        // each, so nine rows fit between 0.7 and 1. The slit is tested first and so stays dark
        // where a lace crosses it.
        if (std::fabs(u - 0.5f) < 0.05f && v > 0.7f && std::fmod(v * 30.0f, 1.0f) < 0.3f) return p.accent;
        return mix(p.primary, p.primaryDark, 0.15f * smoothstep(0.4f, 0.0f, v));
    };
}

PaintFn tunicSkirt()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        if (v > 0.88f) return p.primaryDark;  // the hem band
        // Slits at the sides, drawn as dark seams.
        const float side = std::fmin(std::fabs(u - 0.25f), std::fabs(u - 0.75f));
        // The slits start at v = 0.45 and end at the hem band, which has already returned above
        // 0.88.
        if (side < 0.012f && v > 0.45f) return shade(p.primaryDark, 0.8f);
        // Eight folds round the skirt; a whole number lets the shading meet where u wraps from 1
        // to 0. Cubing narrows the dark lines: the full 0.18 at u = 0, about 0.02 at u = 1/32,
        // none at u = 1/16.
        return mix(p.primary, p.primaryDark, 0.18f * std::pow(0.5f + 0.5f * std::cos(u * 2.0f * PI * 8.0f), 3.0f));
    };
}

PaintFn beltPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        // A copper buckle at the front.
        if (std::fabs(at.param.x - 0.5f) < 0.04f) return p.itemAccent;
        return at.param.y < 0.15f || at.param.y > 0.85f ? shade(p.accent, 0.75f) : p.accent;
    };
}

PaintFn capePaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        if (v > 0.9f) return p.trim;
        // A copper clasp at the throat, the two fronts meeting below it.
        const float dx = (u - 0.5f) * 6.0f, dy = v - 0.2f;
        // An ellipse centred on u = 0.5, v = 0.2, reaching about 0.024 in u and 0.022 in v. The
        // seam tested next starts at v = 0.25, just past its edge.
        if (dx * dx + dy * dy * 40.0f < 0.02f) return p.itemAccent;
        if (std::fabs(u - 0.5f) < 0.008f && v > 0.25f) return p.trim;
        return mix(p.secondary, p.trim, 0.25f * smoothstep(0.3f, 0.9f, v));
    };
}

PaintFn hoodPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        return mix(p.secondary, p.trim, 0.25f * smoothstep(0.7f, 0.1f, at.param.y));
    };
}

// Sleeves of the tunic to the wrists, leather bracers over the forearms.
PaintFn sleevePaint(float elbow)
{
    // The height is captured by value because the paint function outlives this call.
    return [elbow](const Palette& p, const PaintPoint& at) {
        // Measured in model height, not along the sleeve: a dark rim from 0.07 to 0.085 below the
        // elbow, plain leather from there down.
        if (at.position.y < elbow - 0.07f) return at.position.y < elbow - 0.085f ? p.accent : shade(p.accent, 0.7f);
        return p.primary;
    };
}

// Soft boots: creases round the ankle, the tops folded down.
PaintFn bootPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        // Five equal bands with a crease in the first fifth of each. Below 0.45 that leaves three:
        // 0 to 0.04, 0.2 to 0.24 and 0.4 to 0.44.
        const float crease = std::fmod(at.param.y * 5.0f, 1.0f);
        return shade(p.shoes, at.param.y < 0.45f && crease < 0.2f ? 0.85f : 1.0f);
    };
}

PaintFn bootFold()
{
    return [](const Palette& p, const PaintPoint& at) { return shade(p.shoes, at.param.y > 0.5f ? 1.18f : 0.95f); };
}

// On her belt: a leather pouch at the right front and a spiked seed-pod
// charm at the left, on the item texture.
void buildBeltGear(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const float hip = kit.at(HIPS).y;
    const int pouch = mesh.addPart(SLOTS.item, {70, 70}, [](const Palette& p, const PaintPoint& at) {
        // Stitched gores running up to the drawstring.
        const float gore = 0.5f + 0.5f * std::cos(at.param.x * 2.0f * PI * 6.0f);
        // The eighth power squeezes the cosine into six thin dark seams with plain leather between
        // them.
        Color c = mix(p.item, p.itemDark, 0.35f * std::pow(gore, 8.0f));
        if (at.param.y > 0.78f) c = shade(p.item, 0.85f);
        return c;
    });
    const Vec3 bag{-0.1f, hip - 0.025f, -0.112f};
    // Everything on the belt is bound rigidly to HIPS, so the gear turns with the pelvis and does
    // not bend with the legs.
    mesh.ellipsoid(pouch, bag, {0.034f, 0.042f, 0.026f}, 12, 8, rigid(HIPS));
    // A one-colour part shared by the pouch's neck, the charm's spikes and its cord.
    const int tie = mesh.addPart(SLOTS.item, {30, 16}, [](const Palette& p, const PaintPoint&) { return p.itemAccent; });
    Sweep neck;
    neck.path = {bag + Vec3{0, 0.032f, 0}, bag + Vec3{0, 0.05f, 0.004f}, bag + Vec3{0, 0.07f, 0.012f}};
    neck.radii = {0.02f, 0.013f, 0.018f};
    neck.squash = {1.0f, 0.8f};
    neck.sides = 8;
    mesh.sweep(tie, neck, rigid(HIPS));

    const int pod = mesh.addPart(SLOTS.item, {50, 50}, [](const Palette& p, const PaintPoint& at) {
        const float rib = 0.5f + 0.5f * std::cos(at.param.x * 2.0f * PI * 5.0f);
        return mix(p.itemDark, p.item, 0.3f + 0.5f * rib);
    });
    const Vec3 charm{0.17f, hip - 0.07f, -0.045f};
    mesh.ellipsoid(pod, charm, {0.021f, 0.027f, 0.021f}, 10, 7, rigid(HIPS));
    for (int k = 0; k < 8; ++k) {
        const float a = 2.0f * PI * static_cast<float>(k) / 8.0f;
        const float up = (k % 2 == 0 ? 0.35f : -0.35f);
        // The spikes stand 45 degrees apart and tilt up and down in turn. For k = 0 the direction
        // is about (0.94, 0.33, 0), which puts the tip 0.036 out from the charm's centre and 0.013
        // above it.
        const Vec3 dir = normalize({std::cos(a), up, std::sin(a)});
        Sweep spike;
        // The base lies 0.016 from the centre, inside the pod's smallest radius of 0.021, so no
        // gap shows; the end radius of 0 closes the spike to a point.
        spike.path = {charm + dir * 0.016f, charm + dir * 0.038f};
        spike.radii = {0.007f, 0.0f};
        spike.sides = 5;
        mesh.sweep(tie, spike, rigid(HIPS));
    }
    Sweep cord;
    // The last point sits 0.026 above the charm's centre, just inside the pod's top at 0.027, so
    // the cord joins it.
    cord.path = {{0.125f, hip + 0.055f, -0.055f}, {0.165f, hip - 0.01f, -0.05f}, charm + Vec3{0, 0.026f, 0}};
    cord.radii = {0.004f, 0.004f, 0.004f};
    cord.sides = 4;
    mesh.sweep(tie, cord, rigid(HIPS));
}

Figure buildFiuna()
{
    Proportions prop;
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
    face.hairline = 8.0f;
    face.sideHair = 56.0f;
    face.eyeSize = 1.1f;
    kit.head(face);
    const Vec3 head = kit.headCentre();
    const float r = kit.headRadius();
    // A copper bob under the hood: its ends curl in at the jaw.
    for (float s : {-1.0f, 1.0f})
        kit.hairLock({head + Vec3{s * r * 0.72f, r * 0.45f, -r * 0.62f}, head + Vec3{s * r * 0.88f, -r * 0.2f, -r * 0.5f},
                      head + Vec3{s * r * 0.8f, -r * 0.62f, -r * 0.42f}},
                     {0.034f, 0.034f, 0.014f}, {1.0f, 0.6f}, rigid(HEAD));
    kit.hood(hoodPaint(), 1.26f, &Palette::primary);
    kit.neck();
    kit.torso(tunicTop(), 0.108f, 0.088f);
    // The tunic falls to mid-thigh.
    kit.longRobe(tunicSkirt(), mix(kit.at(THIGH_L), kit.at(SHIN_L), 0.5f).y - 0.03f, 0.175f, 16);
    kit.waistBand(beltPaint(), 0.07f, 0.04f, 0.128f);
    // One elbow height feeds both the cape and the sleeve paint, so a change to the arm's
    // proportions moves them together. The left side's value serves both arms.
    const float elbow = kit.at(FOREARM_L).y;
    kit.shortCape(capePaint(), elbow + 0.01f, 0.04f);
    const float bootTop = kit.at(SHIN_L).y * 0.55f;
    for (int side : {-1, 1}) {
        kit.arm(side, sleevePaint(elbow), 1.0f);
        kit.leg(side, solid(&Palette::legwear), solid(&Palette::shoes));
        kit.bootShaft(side, bootPaint(), bootTop, 0.044f, bootFold());
    }
    buildBeltGear(kit);
    return mesh.finish(skeleton, {256, 128, 256});
}

}  // namespace

FighterDesign fiunaDesign()
{
    FighterDesign design;
    design.folder = "04_fiuna";
    design.number = "04";
    design.textureFiles = {{{"fiuna_body.tga", "fiuna_item.tga", "fiuna_face.tga"},
                          {"fiuna_body_another.tga", "fiuna_item.tga", "fiuna_face_another.tga"}}};
    // Each row lists all three textures once. In row 0, slot 0 shows texture 2 (the face), slot 1
    // the item and slot 2 the body; the rows follow MESH_NAMES.
    design.materialMap = {{{2, 1, 0}, {2, 1, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {0, 2, 1}}};
    design.palettes = {normalColours(), anotherColours()};
    // itemArmRaise and itemLevel keep their default of 0, so her arms hang in the stance and her
    // item gets no levelling.
    design.motion.walkLoopStart = 10;
    design.motion.knockdownEnd = 99;
    design.build = buildFiuna;
    return design;
}

}  // namespace material
