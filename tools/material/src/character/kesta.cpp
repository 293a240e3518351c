#include "character/kesta.h"

#include <cmath>

#include "character/body_kit.h"

namespace material {

namespace {

constexpr TextureSlots SLOTS{0, 1, 2};
// The coat's front stays open below the waist over this many degrees.
constexpr float COAT_OPENING = 64.0f;
// The staff's crystal: its texture is the same for both colours.
const Color CRYSTAL = rgb(0x34C4BC);

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xF8DCC8);
    p.hair = rgb(0xD6DAE2);
    p.hairDark = rgb(0x8A909C);
    p.eyes = rgb(0xD08A20);
    p.primary = rgb(0x1C8A88);
    p.primaryDark = rgb(0x0C4C50);
    p.secondary = rgb(0xEDE4D0);
    p.trim = rgb(0xC08438);
    p.legwear = rgb(0x2A2C30);
    p.shoes = rgb(0x4A3020);
    p.item = rgb(0x4A3222);
    p.itemDark = rgb(0x2A1A10);
    p.itemAccent = rgb(0xC08438);
    return p;
}

Palette anotherColours()
{
    Palette p = normalColours();
    p.primary = rgb(0x8A1E3A);
    p.primaryDark = rgb(0x4C0E20);
    p.trim = rgb(0xE0C070);
    return p;
}

// Degrees around the body from the front, toward her left.
float aroundFromFront(Vec3 position) { return std::atan2(position.x, -position.z) * 180.0f / PI; }

PaintFn coatBody()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y, du = std::fabs(u - 0.5f);
        // The shirt shows in a narrow V under the collar, edged with the trim.
        const float neck = (v - 0.74f) * 0.42f;
        if (v > 0.74f && du < neck) return p.secondary;
        if (v > 0.74f && du < neck + 0.02f) return p.trim;
        // The closure down the front with three buttons.
        for (float button : {0.34f, 0.49f, 0.64f})
            if (std::hypot((u - 0.5f) * 2.2f, v - button) < 0.035f) return p.trim;
        if (du < 0.008f && v < 0.74f) return p.primaryDark;
        // A half-belt across the back of the waist, buttoned at both ends.
        const float back = std::fabs(std::fabs(u - 0.5f) - 0.5f);
        if (v > 0.2f && v < 0.3f && back < 0.12f) {
            if (std::fabs(back - 0.1f) < 0.014f) return p.trim;
            return p.primaryDark;
        }
        // Side seams and a soft fall of light down the back.
        if (std::fabs(du - 0.25f) < 0.006f) return mix(p.primary, p.primaryDark, 0.6f);
        return mix(p.primary, p.primaryDark, 0.12f * (1.0f - v));
    };
}

PaintFn coatTails()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float around = std::fabs(aroundFromFront(at.position));
        // Trim along the hem and both front edges; a vent up the back.
        if (at.param.y > 0.92f) return p.trim;
        if (around < COAT_OPENING * 0.5f + 4.0f) return p.trim;
        if (around > 178.0f && at.param.y > 0.45f) return p.primaryDark;
        return mix(p.primary, p.primaryDark, 0.08f + 0.22f * at.param.y);
    };
}

PaintFn coatCollar()
{
    return [](const Palette& p, const PaintPoint& at) {
        // The shirt's high collar in front, the coat's turned-up collar round
        // the sides and back with its edge in trim.
        const float du = std::fabs(at.param.x - 0.5f);
        if (du < 0.1f) return at.param.y > 0.86f ? shade(p.secondary, 0.9f) : p.secondary;
        if (du < 0.125f || at.param.y > 0.8f) return p.trim;
        return p.primary;
    };
}

PaintFn cuffPaint()
{
    return [](const Palette& p, const PaintPoint& at) { return at.param.y > 0.55f ? p.trim : p.primaryDark; };
}

PaintFn trousersPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        // A pressed crease down the front of each leg.
        const float crease = std::exp(-std::pow((at.param.x - 0.5f) * 30.0f, 2.0f));
        return mix(p.legwear, shade(p.legwear, 1.5f), 0.35f * crease);
    };
}

PaintFn bootPaint(float top)
{
    return [top](const Palette& p, const PaintPoint& at) {
        if (at.position.y > top - 0.025f) return shade(p.shoes, 1.25f);  // the folded top
        return mix(p.shoes, shade(p.shoes, 0.7f), smoothstep(0.9f, 0.0f, at.param.y) * 0.4f);
    };
}

// A side-parted crop: the parting over her right eye, the fringe swept
// across to the left temple, short at the sides and tapered at the nape.
void buildHair(BodyKit& kit, const FaceStyle& face)
{
    constexpr float SIDE_EDGE = -22.0f, NAPE_EDGE = -58.0f;
    kit.croppedHead(face, SIDE_EDGE, NAPE_EDGE);
    kit.hairCrop(face, 1.04f, SIDE_EDGE, NAPE_EDGE);
    const SkinFn onHead = rigid(HEAD);
    kit.hairLock({kit.onHead(-32, 72, 1.1f), kit.onHead(-14, 50, 1.13f), kit.onHead(14, 36, 1.13f),
                  kit.onHead(44, 27, 1.11f), kit.onHead(70, 16, 1.07f)},
                 {0.024f, 0.04f, 0.044f, 0.034f, 0.012f}, {1.0f, 0.38f}, onHead);
    kit.hairLock({kit.onHead(-38, 68, 1.06f), kit.onHead(-62, 44, 1.07f), kit.onHead(-80, 14, 1.05f)},
                 {0.02f, 0.028f, 0.01f}, {1.0f, 0.4f}, onHead);
}

void buildStaff(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const Vec3 grip = kit.at(ITEM);
    const Vec3 dir = normalize({-0.22f, 0.82f, -0.52f});
    const int wood = mesh.addPart(SLOTS.item, {36, 100}, [](const Palette& p, const PaintPoint& at) {
        const float grain = 0.5f + 0.5f * std::sin(at.param.y * 70.0f + 3.0f * std::sin(at.param.x * 2.0f * PI));
        // A leather wrap where the hand holds it.
        if (at.param.y > 0.18f && at.param.y < 0.36f)
            return std::fmod(at.param.y * 40.0f, 1.0f) < 0.3f ? p.itemDark : shade(p.item, 0.75f);
        return mix(p.item, p.itemDark, 0.35f * grain);
    });
    Sweep shaft;
    shaft.path = {grip - dir * 0.12f, grip + dir * 0.14f, grip + dir * 0.34f};
    shaft.radii = {0.014f, 0.016f, 0.013f};
    shaft.sides = 8;
    mesh.sweep(wood, shaft, rigid(ITEM));
    const int bronze = mesh.addPart(SLOTS.item, {40, 30}, [](const Palette& p, const PaintPoint& at) {
        return shade(p.itemAccent, 0.85f + 0.3f * std::fabs(std::sin(at.param.y * PI * 3.0f)));
    });
    Sweep butt;
    butt.path = {grip - dir * 0.14f, grip - dir * 0.11f};
    butt.radii = {0.012f, 0.019f};
    butt.sides = 8;
    mesh.sweep(bronze, butt, rigid(ITEM));
    // The head: a collar of bronze holding the crystal in three prongs.
    Sweep cup;
    cup.path = {grip + dir * 0.33f, grip + dir * 0.36f, grip + dir * 0.38f};
    cup.radii = {0.016f, 0.024f, 0.021f};
    cup.sides = 8;
    mesh.sweep(bronze, cup, rigid(ITEM));
    const Vec3 side = normalize(cross(dir, Vec3{0, 0, 1}));
    const Vec3 other = cross(dir, side);
    for (int k = 0; k < 3; ++k) {
        const float a = 2.0f * PI * static_cast<float>(k) / 3.0f;
        const Vec3 out = side * std::cos(a) + other * std::sin(a);
        Sweep prong;
        prong.path = {grip + dir * 0.37f + out * 0.018f, grip + dir * 0.41f + out * 0.026f, grip + dir * 0.45f + out * 0.012f};
        prong.radii = {0.005f, 0.004f, 0.002f};
        prong.sides = 5;
        mesh.sweep(bronze, prong, rigid(ITEM));
    }
    const int crystal = mesh.addPart(SLOTS.item, {40, 40}, [](const Palette&, const PaintPoint& at) {
        // Six facets, lighter toward the top.
        const float facet = std::fabs(std::fmod(at.param.x * 6.0f, 1.0f) - 0.5f);
        const Color c = mix(shade(CRYSTAL, 0.6f), CRYSTAL, at.param.y);
        return mix(c, rgb(0xE8FFFC), 0.5f * smoothstep(0.25f, 0.5f, facet) * at.param.y);
    });
    mesh.ellipsoid(crystal, grip + dir * 0.42f, {0.019f, 0.042f, 0.019f}, 6, 2, rigid(ITEM));
}

Figure buildKesta()
{
    Proportions prop;
    const Skeleton skeleton = buildHumanoid(prop);
    MeshBuilder mesh;
    BodyKit kit(mesh, skeleton, prop, SLOTS);
    FaceStyle face;
    face.hairline = 22.0f;
    face.sideHair = 66.0f;
    buildHair(kit, face);
    kit.neck();
    kit.collar(coatCollar(), 0.07f, 0.052f, 0.09f, 0.006f);
    kit.torso(coatBody(), 0.12f, 0.1f);
    kit.openSkirt(coatTails(), 0.42f, 0.13f, 0.2f, COAT_OPENING, 12);
    constexpr float BOOT_TOP = 0.24f;
    for (int side : {-1, 1}) {
        kit.arm(side, solid(&Palette::primary), 0.8f);
        kit.forearmBand(side, cuffPaint(), 0.6f, 0.8f, 0.039f);
        kit.leg(side, trousersPaint(), bootPaint(BOOT_TOP));
        kit.bootShaft(side, bootPaint(BOOT_TOP), BOOT_TOP, 0.046f);
    }
    buildStaff(kit);
    return mesh.finish(skeleton, {256, 128, 256});
}

}  // namespace

FighterDesign kestaDesign()
{
    FighterDesign design;
    design.folder = "01_kesta";
    design.number = "01";
    design.textureFiles = {{{"kesta.tga", "kesta_harai.tga", "kesta_face.tga"},
                          {"kesta_another.tga", "kesta_harai.tga", "kesta_face.tga"}}};
    design.materialMap = {{{0, 1, 2}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {0, 1, 2}, {2, 0, 1}}};
    design.palettes = {normalColours(), anotherColours()};
    design.motion.walkLoopStart = 11;
    design.motion.knockdownEnd = 100;
    design.motion.itemLevel = 0.6f;
    design.companion = Companion::ORB;
    design.build = buildKesta;
    return design;
}

}  // namespace material
