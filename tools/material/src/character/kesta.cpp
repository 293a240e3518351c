/*
 * Describes one fighter: two colour sets, the paint functions for her clothes, a routine that
 * assembles her mesh, and the design record that hands all of this out. The paint functions take
 * the palette as an argument, so one build serves both colour sets. When the build runs, it makes
 * the skeleton first, lets the kit and the wand routine add parts to a single mesh, and finishes
 * that mesh last.
 */
#include "character/kesta.h"

#include <cmath>

#include "character/body_kit.h"

namespace material {

namespace {

constexpr TextureSlots SLOTS{0, 1, 2};

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xFFE2CE);
    p.hair = rgb(0x33212A);
    p.hairDark = rgb(0x140A10);
    p.eyes = rgb(0xC02838);
    p.primary = rgb(0xD8182A);
    p.primaryDark = rgb(0x8C0E1A);
    p.secondary = rgb(0xFAF8F4);
    p.trim = rgb(0xD8182A);
    p.accent = rgb(0xF2C23A);
    p.legwear = rgb(0xF4F2EE);
    p.shoes = rgb(0x5A2E1C);
    p.item = rgb(0xD4AE78);
    p.itemDark = rgb(0x7A5030);
    p.itemAccent = rgb(0xFFFFFF);
    return p;
}

Palette anotherColours()
{
    // Starting from the normal set means that skin, hair, eyes, the secondary colour and the wand
    // stay the same unless they are overridden here.
    Palette p = normalColours();
    p.primary = rgb(0x2450D8);
    p.primaryDark = rgb(0x142C80);
    p.trim = rgb(0x2450D8);
    p.accent = rgb(0xE8E8F8);
    p.legwear = rgb(0x24222C);
    p.shoes = rgb(0x1C1C24);
    return p;
}

PaintFn topPaint()
{
    // The tests run from the most specific to the most general, and the first match wins. The tie
    // therefore has to be tested before the plain upper part, which would otherwise cover it.
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        if (v > 0.9f) return p.trim;
        // A gold tie at the front of the collar.
        if (std::fabs(u - 0.5f) < 0.05f && v > 0.6f && v < 0.88f) return p.accent;
        // The lower part is in the primary colour, with a dark edge between v 0.47 and 0.52 where
        // it meets the upper part.
        if (v < 0.52f) return v > 0.47f ? p.primaryDark : p.primary;
        return p.secondary;
    };
}

PaintFn skirtPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        // Pleats: a soft darker line every few degrees.
        const float pleat = 0.5f + 0.5f * std::cos(at.param.x * 2.0f * PI * 12.0f);
        // The sixth power narrows the cosine wave to thin lines: at its peak the dark share is
        // 0.35, but halfway down it is only 0.35 * 0.016, about 0.005. A whole number of pleats,
        // twelve, makes the pattern meet itself where u wraps.
        Color c = mix(p.primary, p.primaryDark, 0.35f * std::pow(pleat, 6.0f));
        if (at.param.y > 0.86f && at.param.y < 0.92f) c = p.secondary;
        return c;
    };
}

void buildWand(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const Vec3 grip = kit.at(ITEM);
    // The wand points forward, which is -z, and tilts slightly down. The vector has unit length,
    // so the factors below are true distances along the stick.
    const Vec3 dir = normalize({0.0f, -0.3f, -1.0f});
    const int stick = mesh.addPart(SLOTS.item, {40, 90}, [](const Palette& p, const PaintPoint& at) {
        // Nine repeats along v, with the first 12 percent of each in the dark colour, give nine
        // thin rings.
        const float ring = std::fmod(at.param.y * 9.0f, 1.0f);
        return ring < 0.12f ? p.itemDark : p.item;
    });
    Sweep s;
    // The stick starts 0.08 behind the grip and ends 0.44 in front of it, so the hand closes
    // around it rather than on its end.
    s.path = {grip - dir * 0.08f, grip + dir * 0.44f};
    s.radii = {0.012f, 0.01f};
    s.sides = 6;
    mesh.sweep(stick, s, rigid(ITEM));
    const int paper = mesh.addPart(SLOTS.item, {60, 90}, [](const Palette& p, const PaintPoint& at) {
        const float fold = std::fmod(at.param.y * 5.0f, 1.0f);
        return shade(p.itemAccent, fold < 0.5f ? 1.0f : 0.86f);
    });
    const Vec3 tip = grip + dir * 0.42f;
    // Zigzag paper streamers hanging from the tip on both sides.
    std::vector<Vec2> zigzag;
    // The first loop goes down one edge of the strip and the second comes back up the other, 0.03
    // across and 0.02 lower. The twelve points thus form one outline in order around the strip;
    // running both loops downwards would make it cross itself.
    for (int i = 0; i <= 5; ++i) zigzag.push_back({(i % 2 == 0) ? 0.0f : 0.035f, -0.045f * static_cast<float>(i)});
    for (int i = 5; i >= 0; --i) zigzag.push_back({((i % 2 == 0) ? 0.0f : 0.035f) + 0.03f, -0.045f * static_cast<float>(i) - 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        // The factors apply from left to right: the strip is turned and tilted about its own top,
        // then moved to the tip. Putting the translation first would swing it around the world
        // origin.
        const Mat4 place = Mat4::rotationY(radians(90.0f)) * Mat4::rotationZ(radians(side * 12.0f)) *
                           Mat4::translation(tip + Vec3{side * 0.012f, 0, 0});
        mesh.slab(paper, zigzag, 0.004f, place, rigid(ITEM));
    }
}

Figure buildKesta()
{
    Proportions prop;
    const Skeleton skeleton = buildHumanoid(prop);
    MeshBuilder mesh;
    BodyKit kit(mesh, skeleton, prop, SLOTS);
    FaceStyle face;
    face.hairline = 12.0f;
    kit.head(face);
    kit.hairCap(face, 1.06f);
    const Vec3 head = kit.headCentre();
    // Heights come from the skeleton, so the back hair still ends just above the hips if the
    // proportions change.
    const float chest = kit.at(CHEST).y, hip = kit.at(HIPS).y;
    // Long hair down the back and two locks framing the face.
    kit.hairLock({head + Vec3{0, 0.03f, 0.08f}, {0, chest + 0.06f, 0.13f}, {0, hip + 0.02f, 0.12f}},
                 {0.11f, 0.12f, 0.07f}, {1.15f, 0.42f}, byHeight({{chest, CHEST}, {head.y, HEAD}}));
    // The front locks follow the head alone, while the long lock above is also tied to the chest,
    // since it reaches far below the neck.
    for (float side : {-1.0f, 1.0f})
        kit.hairLock({head + Vec3{side * 0.1f, 0.0f, -0.06f}, head + Vec3{side * 0.11f, -0.13f, -0.05f},
                      head + Vec3{side * 0.1f, -0.24f, -0.035f}},
                     {0.03f, 0.028f, 0.012f}, {1.0f, 0.6f}, rigid(HEAD));
    kit.bow(head + Vec3{0, 0.11f, 0.1f}, 0.09f, &Palette::trim, {0, 0.35f, 1.0f}, rigid(HEAD), SLOTS.face);
    kit.neck();
    kit.torso(topPaint(), 0.118f, 0.095f);
    kit.skirt(skirtPaint(), 0.5f, 0.25f);
    // Side 1 is her left (+x) and -1 her right, the same convention as in the motions.
    for (int side : {-1, 1}) {
        kit.arm(side, solid(&Palette::secondary), 0.0f);
        kit.wideCuff(side, bands({{0.0f, &Palette::secondary}, {0.82f, &Palette::trim}}), 0.085f);
        kit.leg(side, solid(&Palette::legwear), solid(&Palette::shoes));
    }
    buildWand(kit);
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
    // The walk blends in over frames 0 to 11, which leaves 39 frames, up to 50, for the full
    // stride.
    design.motion.walkLoopStart = 11;
    // The knock-down starts at frame 41, so this gives it 59 frames.
    design.motion.knockdownEnd = 100;
    design.companion = Companion::ORB;
    design.build = buildKesta;
    return design;
}

}  // namespace material
