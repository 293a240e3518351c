/*
 * Assembles a broom-carrying fighter from paints, builders and a design record. The paint
 * functions return closures that pick a colour from the palette and the point's place on its part,
 * so one mesh serves both sets of colours. buildDorvia sets the proportions, makes the skeleton
 * and draws through one BodyKit into one mesh, with separate builders for hair, goggles and broom,
 * before finish turns it into a figure. dorviaDesign stores that function beside the file names,
 * palettes and motion settings. Texture slots, sizes and file names share one order: body, face,
 * broom.
 */
#include "character/dorvia.h"

#include <cmath>

#include "character/body_kit.h"
#include "core/noise.h"

namespace material {

namespace {

// Body, face, broom: the order of this fighter's textures.
constexpr TextureSlots SLOTS{0, 2, 1};

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xEFCBAE);
    p.hair = rgb(0x2A2226);
    p.hairDark = rgb(0x120C0E);
    p.eyes = rgb(0x4A9A50);
    p.primary = rgb(0xC8561E);
    p.primaryDark = rgb(0x7A300E);
    p.secondary = rgb(0xEADCC0);
    p.trim = rgb(0xB08A40);
    p.accent = rgb(0x4A6A7A);
    p.legwear = rgb(0x3A3426);
    p.shoes = rgb(0x231A14);
    p.item = rgb(0x5A3A22);
    p.itemDark = rgb(0xD8B868);
    p.itemAccent = rgb(0xA8481A);
    return p;
}

// Only the jacket's two colours and the broom's binding change. The browns written straight into
// the belt and goggle strap paints are the same in both sets.
Palette anotherColours()
{
    Palette p = normalColours();
    p.primary = rgb(0x2E5E8E);
    p.primaryDark = rgb(0x183656);
    p.itemAccent = rgb(0x2A5482);
    return p;
}

// v runs up the torso and u = 0.5 is the front. The first test that matches wins, so the zip cuts
// through the yoke's line.
PaintFn jacketBody()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y, du = std::fabs(u - 0.5f);
        // The zip up the front with its pull under the collar.
        if (du < 0.007f) return v > 0.8f && v < 0.86f ? p.trim : shade(p.primaryDark, 0.8f);
        // A yoke across the shoulders and patch pockets on the chest.
        if (std::fabs(v - 0.74f) < 0.012f) return p.primaryDark;
        for (float side : {-1.0f, 1.0f}) {
            const float cx = 0.5f + side * 0.085f;
            // The pockets centre on u 0.415 and 0.585. At u = 0.585, v = 0.6 is the filling and v
            // = 0.67 the darker rim.
            if (std::fabs(u - cx) < 0.045f && v > 0.52f && v < 0.68f) {
                const bool edge = std::fabs(u - cx) > 0.036f || v > 0.66f || v < 0.535f;
                return edge ? p.primaryDark : shade(p.primary, 0.93f);
            }
        }
        // Stitched panels down the back.
        const float back = std::fabs(du - 0.5f);
        // `back` is 0 at the spine and 0.5 at the front, so the seams fall at u 0.09 and 0.91.
        if (std::fabs(back - 0.09f) < 0.006f) return p.primaryDark;
        return mix(p.primary, p.primaryDark, 0.18f * (1.0f - v));
    };
}

// The jacket's body gathered into a ribbed band over the hips.
PaintFn jacketHem()
{
    // v runs down from the waist here, unlike on the torso, so the ribbed band is the lower half.
    // The zip keeps the jacket's place and half-width in u and is tested first, so it carries on
    // through the ribs.
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        if (std::fabs(u - 0.5f) < 0.007f) return shade(p.primaryDark, 0.8f);
        if (v > 0.5f) return std::fmod(u * 60.0f, 1.0f) < 0.5f ? p.primaryDark : shade(p.primaryDark, 1.3f);
        return mix(p.primary, p.primaryDark, 0.3f * v);
    };
}

PaintFn fleece()
{
    // Noise below 0.35 stays plain cream and above 0.75 takes the full shade, with a soft step
    // between.
    return [](const Palette& p, const PaintPoint& at) {
        const float curl = fractalNoise(at.param.x * 60.0f, at.param.y * 14.0f, 2, 71u, 60);
        return mix(p.secondary, shade(p.secondary, 0.78f), smoothstep(0.35f, 0.75f, curl));
    };
}

PaintFn beltPaint()
{
    // The buckle reads as a frame: darkened within 0.018 of the front, plain brass from there out
    // to 0.03.
    return [](const Palette& p, const PaintPoint& at) {
        // A brass buckle at the front.
        if (std::fabs(at.param.x - 0.5f) < 0.03f) return std::fabs(at.param.x - 0.5f) < 0.018f ? shade(p.trim, 0.6f) : p.trim;
        return mix(rgb(0x4A3020), rgb(0x2E1C12), at.param.y);
    };
}

PaintFn sleevePaint()
{
    return [](const Palette& p, const PaintPoint& at) { return mix(p.primary, p.primaryDark, 0.1f + 0.1f * at.param.y); };
}

// The sleeve rolled up to just below the elbow, its lining showing.
PaintFn rolledCuff()
{
    return [](const Palette& p, const PaintPoint& at) {
        // Two turns of cloth, each starting with a dark crease: y = 0.55 gives 0.1, a crease,
        // while y = 0.7 gives 0.4 and shows the lining.
        const float fold = std::fmod(at.param.y * 2.0f, 1.0f);
        return fold < 0.2f ? p.primaryDark : (at.param.y > 0.5f ? shade(p.secondary, 0.9f) : p.primary);
    };
}

PaintFn trousersPaint()
{
    // The absolute value puts a seam at both x 0.25 and 0.75, so one paint serves either leg
    // without knowing its side.
    return [](const Palette& p, const PaintPoint& at) {
        // A seam down the outside of each leg.
        const float seam = std::exp(-std::pow((std::fabs(at.param.x - 0.5f) - 0.25f) * 40.0f, 2.0f));
        return mix(p.legwear, shade(p.legwear, 0.7f), 0.5f * seam);
    };
}

// `top` is a height in model space, not a share of the part, so the strap lands at the same level
// on whichever part wears this paint. With a top of 0.4 the strap runs from 0.33 to 0.355 and the
// fold starts at 0.385.
PaintFn bootPaint(float top)
{
    return [top](const Palette& p, const PaintPoint& at) {
        // A strap with a brass buckle round the top of each boot.
        if (at.position.y > top - 0.07f && at.position.y < top - 0.045f)
            return std::fabs(at.param.x - 0.5f - 0.2f) < 0.04f ? p.trim : shade(p.shoes, 1.8f);
        if (at.position.y > top - 0.015f) return shade(p.shoes, 1.9f);  // the folded top
        // Polished leather: a highlight down the front of the shin.
        const float shine = std::exp(-std::pow((at.param.x - 0.5f) * 7.0f, 2.0f));
        // The shine is strongest at x = 0.5 and falls to about a third of that 1/7 to either side.
        return mix(p.shoes, shade(p.shoes, 2.0f), 0.45f * shine);
    };
}

// Short, tousled: tufts standing out round the crown and over the brow.
void buildHair(BodyKit& kit, const FaceStyle& face)
{
    // Both calls below need the same two edges: the head's skin ends where the hair begins, and
    // differing values would part them.
    constexpr float SIDE_EDGE = -18.0f, NAPE_EDGE = -52.0f;
    kit.croppedHead(face, SIDE_EDGE, NAPE_EDGE);
    kit.hairCrop(face, 1.06f, SIDE_EDGE, NAPE_EDGE);
    const SkinFn onHead = rigid(HEAD);
    // `around` and `up` are degrees as onHead takes them and `width` is the root's radius in model
    // units. `length` is a factor, not a distance: it sets how far the tuft stands out and how far
    // its tip droops.
    struct Tuft {
        float around, up, length, width;
        float sweep;  // degrees it leans round toward her left
    };
    const Tuft tufts[] = {
        {-150, 50, 0.5f, 0.034f, -20}, {-110, 30, 0.45f, 0.03f, -10}, {-80, 8, 0.4f, 0.026f, 5},
        {180, 40, 0.5f, 0.036f, 10},   {150, 52, 0.5f, 0.034f, 25},   {110, 32, 0.45f, 0.03f, 10},
        {80, 8, 0.4f, 0.026f, -5},     {-170, 8, 0.45f, 0.032f, 0},   {165, 10, 0.45f, 0.032f, 0},
        {0, 70, 0.55f, 0.036f, 30},    {-60, 62, 0.5f, 0.034f, -25},  {60, 62, 0.5f, 0.034f, 25},
        {-28, 32, 0.42f, 0.028f, 25},  {-4, 30, 0.45f, 0.03f, -20},   {22, 32, 0.42f, 0.028f, 15},
        {44, 26, 0.35f, 0.024f, 10},   {-46, 24, 0.35f, 0.024f, -10},
    };
    for (const Tuft& t : tufts) {
        // Each tuft starts on the hair and ends in a point further out and down.
        const float lift = 1.04f + t.length * 0.22f;
        // The tuft at 0, 70 with length 0.55 and sweep 30 starts at 78 degrees up, passes 15
        // around and 66 up at lift 1.161, and ends at 30 around and 46.3 up. The last radius of 0
        // closes the point.
        kit.hairLock({kit.onHead(t.around, t.up + 8.0f, 1.02f), kit.onHead(t.around + t.sweep * 0.5f, t.up - 4.0f, lift),
                      kit.onHead(t.around + t.sweep, t.up - 16.0f - t.length * 14.0f, lift - 0.02f)},
                     {t.width, t.width * 0.8f, 0.0f}, {1.0f, 0.5f}, onHead);
    }
}

// Flying goggles pushed up onto the hair: a strap round the head and two
// brass-rimmed lenses on the brow looking up and ahead.
void buildGoggles(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const SkinFn onHead = rigid(HEAD);
    const int strap = mesh.addPart(SLOTS.body, {120, 12}, [](const Palette&, const PaintPoint& at) {
        return mix(rgb(0x3A2A1E), rgb(0x22180F), std::fabs(at.param.x - 0.5f));
    });
    Sweep band;
    // 25 points in steps of 15 degrees; the first and last, at -180 and 180, are the same place,
    // which closes the ring.
    for (int i = 0; i <= 24; ++i) {
        const float around = -180.0f + 15.0f * static_cast<float>(i);
        // High on the brow, lower round the back of the head.
        const float up = 40.0f - 28.0f * (0.5f - 0.5f * std::cos(radians(around)));
        band.path.push_back(kit.onHead(around, up, 1.1f));
        band.radii.push_back(0.012f);
    }
    band.squash = {1.0f, 0.35f};
    band.front = {0, 1, 0};
    band.sides = 6;
    mesh.sweep(strap, band, onHead);
    const int brass = mesh.addPart(SLOTS.body, {60, 20}, [](const Palette& p, const PaintPoint& at) {
        return shade(p.trim, 0.8f + 0.35f * std::fabs(std::sin(at.param.x * PI * 4.0f)));
    });
    const int glass = mesh.addPart(SLOTS.body, {40, 40}, [](const Palette& p, const PaintPoint& at) {
        // Smoky glass with a bright glint.
        const float glint = std::exp(-std::pow((at.param.x - 0.42f) * 8.0f, 2.0f) - std::pow((at.param.y - 0.8f) * 8.0f, 2.0f));
        return mix(shade(p.accent, 0.8f), rgb(0xE8F4FF), glint * 0.9f);
    });
    for (float side : {-1.0f, 1.0f}) {
        // At 22 degrees around, the strap is about 39 degrees up at the same lift, so the lenses
        // sit on it. Moving one means moving the other.
        const Vec3 seat = kit.onHead(side * 22.0f, 40.0f, 1.1f);
        const Vec3 out = normalize(seat - kit.headCentre());
        Sweep rim;
        // Begins 0.006 below the strap's centre line so that no gap shows, and stays open at the
        // outer end to leave the glass in view.
        rim.path = {seat - out * 0.006f, seat + out * 0.016f, seat + out * 0.024f};
        rim.radii = {0.03f, 0.032f, 0.029f};
        rim.sides = 12;
        rim.front = {0, 1, 0};
        rim.capEnd = false;
        mesh.sweep(brass, rim, onHead);
        Sweep lens;
        // Narrower than the rim and ending at 0.022, just short of its lip at 0.024, so the glass
        // lies recessed.
        lens.path = {seat + out * 0.016f, seat + out * 0.022f};
        lens.radii = {0.027f, 0.026f};
        lens.sides = 12;
        lens.front = {0, 1, 0};
        mesh.sweep(glass, lens, onHead);
    }
    Sweep bridge;
    // Its ends lie about 0.02 from the lens seats, inside the rims' radius of 0.03, so the bridge
    // joins both without a gap.
    bridge.path = {kit.onHead(-10, 41, 1.16f), kit.onHead(0, 43, 1.17f), kit.onHead(10, 41, 1.16f)};
    bridge.radii = {0.007f, 0.006f, 0.007f};
    bridge.sides = 6;
    mesh.sweep(brass, bridge, onHead);
}

// Held low at her side like a lance: the handle pointing ahead and in
// toward the line she faces, the bristles out behind her.
void buildBroom(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const Vec3 grip = kit.at(ITEM);
    // Forward is -z. The slope is slight: the handle's tip ends about 0.064 below the grip and the
    // bristles about 0.089 above it. The three sweeps below measure along this one line from the
    // grip, and share the ITEM bone, so the broom moves as one piece.
    const Vec3 dir = normalize({0.24f, -0.1f, -1.0f});
    const int handle = mesh.addPart(SLOTS.item, {30, 100}, [](const Palette& p, const PaintPoint& at) {
        const float grain = 0.5f + 0.5f * std::sin(at.param.y * 90.0f + at.param.x * 6.0f);
        return shade(p.item, 0.9f + 0.14f * grain);
    });
    Sweep h;
    h.path = {grip - dir * 0.5f, grip, grip + dir * 0.62f, grip + dir * 0.66f};
    h.radii = {0.017f, 0.018f, 0.016f, 0.01f};
    h.sides = 8;
    mesh.sweep(handle, h, rigid(ITEM));
    const int binding = mesh.addPart(SLOTS.item, {30, 20}, [](const Palette& p, const PaintPoint& at) {
        return std::fmod(at.param.y * 3.0f, 1.0f) < 0.25f ? shade(p.itemAccent, 0.6f) : p.itemAccent;
    });
    Sweep t;
    // Spans 0.46 to 0.54 behind the grip, covering both the handle's end at 0.5 and the start of
    // the bristles at 0.52.
    t.path = {grip - dir * 0.46f, grip - dir * 0.54f};
    t.radii = {0.03f, 0.034f};
    t.sides = 10;
    mesh.sweep(binding, t, rigid(ITEM));
    const int bristles = mesh.addPart(SLOTS.item, {80, 90}, [](const Palette& p, const PaintPoint& at) {
        const float straw = 0.5f + 0.5f * std::sin(at.param.x * 2.0f * PI * 30.0f);
        return shade(p.itemDark, 0.78f + 0.28f * straw);
    });
    Sweep s;
    // The bristles swell to 0.1 at 0.8 behind the grip, then draw in a little at the end.
    s.path = {grip - dir * 0.52f, grip - dir * 0.64f, grip - dir * 0.8f, grip - dir * 0.92f};
    s.radii = {0.036f, 0.07f, 0.1f, 0.09f};
    s.squash = {1.0f, 0.7f};
    s.front = {0, 1, 0};
    s.sides = 12;
    mesh.sweep(bristles, s, rigid(ITEM));
}

Figure buildDorvia()
{
    // Must be filled in before the skeleton is built from it; fields not set here keep their
    // defaults.
    Proportions prop;
    prop.hipHeight = 0.84f;
    prop.chest = 0.17f;
    prop.shoulderX = 0.155f;
    prop.upperArm = 0.245f;
    prop.forearm = 0.22f;
    prop.thigh = 0.4f;
    prop.shin = 0.4f;
    prop.headRadius = 0.118f;
    const Skeleton skeleton = buildHumanoid(prop);
    MeshBuilder mesh;
    // The kit keeps references to the mesh and skeleton, so both have to outlive it, but it holds
    // its own copy of the proportions.
    BodyKit kit(mesh, skeleton, prop, SLOTS);
    FaceStyle face;
    face.hairline = 14.0f;
    face.sideHair = 68.0f;
    buildHair(kit, face);
    buildGoggles(kit);
    kit.neck();
    kit.collar(fleece(), 0.085f, 0.07f, 0.06f, 0.018f);
    kit.torso(jacketBody(), 0.128f, 0.1f);
    kit.skirt(jacketHem(), 0.09f, 0.11f, 16);
    // Centred 0.07 below the hips' bone; its radius of 0.116 keeps it outside the jacket's hem at
    // 0.11.
    kit.waistBand(beltPaint(), -0.07f, 0.036f, 0.116f);
    constexpr float BOOT_TOP = 0.4f;
    for (int side : {-1, 1}) {
        kit.arm(side, sleevePaint(), 0.12f, 1.12f);
        // The sleeve stops at 0.12 of the forearm, inside this band from 0.02 to 0.2, so the roll
        // hides its edge.
        kit.forearmBand(side, rolledCuff(), 0.02f, 0.2f, 0.046f);
        // The foot and the shaft get the same paint and the same top, so leather and strap match
        // where the two parts overlap.
        kit.leg(side, trousersPaint(), bootPaint(BOOT_TOP));
        kit.bootShaft(side, bootPaint(BOOT_TOP), BOOT_TOP, 0.053f);
    }
    buildBroom(kit);
    // One size per texture in slot order, the broom's being the smaller. It comes last, once the
    // parts are in the mesh.
    return mesh.finish(skeleton, {256, 256, 128});
}

}  // namespace

FighterDesign dorviaDesign()
{
    FighterDesign design;
    design.folder = "02_dorvia";
    design.number = "02";
    // The first row goes with normalColours and the second with anotherColours, in the order of
    // `palettes` below; within a row the files follow SLOTS.
    design.textureFiles = {{{"dorvia_body.tga", "dorvia_face.tga", "houki.tga"},
                          {"dorvia_body_another.tga", "dorvia_face_another.tga", "houki_another.tga"}}};
    // Each row holds 0, 1 and 2 once, so an edit should swap entries rather than repeat one.
    design.materialMap = {{{0, 1, 2}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {1, 0, 2}, {1, 0, 2}}};
    design.palettes = {normalColours(), anotherColours()};
    design.motion.walkLoopStart = 10;
    design.motion.knockdownEnd = 99;
    design.motion.itemLevel = 1.0f;
    // Only the function is stored; no geometry is built until it is called.
    design.build = buildDorvia;
    return design;
}

}  // namespace material
