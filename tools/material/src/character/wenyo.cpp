#include "character/wenyo.h"

#include <cmath>

#include "character/body_kit.h"

namespace material {

namespace {

constexpr TextureSlots SLOTS{0, 1, 2};

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xFCE4D4);
    p.hair = rgb(0x8A3A1E);
    p.hairDark = rgb(0x4A1C0C);
    p.eyes = rgb(0x7A6A9A);
    p.primary = rgb(0x6E2A6A);
    p.primaryDark = rgb(0x3E123C);
    p.secondary = rgb(0xEFE6D2);
    p.trim = rgb(0xD8B048);
    p.accent = rgb(0x6A4426);
    p.legwear = rgb(0x3A2C36);
    p.shoes = rgb(0x3A2418);
    // The book keeps its plum cover in both colours: one file serves both.
    // Its boards face down in her hand, away from the light the texture
    // carries, so they are painted a shade lighter than the robe.
    p.item = rgb(0x9A3C94);
    p.itemDark = rgb(0x4E1A4A);
    p.itemAccent = rgb(0xF4CC58);
    return p;
}

Palette anotherColours()
{
    Palette p = normalColours();
    p.primary = rgb(0x2A6A3A);
    p.primaryDark = rgb(0x133A1E);
    return p;
}

// Soft folds falling down the cloth.
Color robeCloth(const Palette& p, float u)
{
    return mix(p.primary, p.primaryDark, 0.22f * std::pow(0.5f + 0.5f * std::cos(u * 2.0f * PI * 11.0f), 3.0f));
}

PaintFn robeSkirt()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        if (v > 0.94f) return p.trim;
        if (v > 0.915f) return p.primaryDark;
        // The robe's front edge, closed over her right side.
        if (std::fabs(u - 0.53f) < 0.012f) return p.trim;
        return robeCloth(p, u);
    };
}

PaintFn robeBodice()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // A crossed collar: gold-edged fronts over a cream under-robe.
        const float open = 0.13f * smoothstep(0.42f, 1.0f, v);
        const float d = std::fabs(u - 0.5f);
        if (v > 0.42f && d < open) return p.secondary;
        if (v > 0.38f && d < open + 0.035f) return p.trim;
        return robeCloth(p, u);
    };
}

PaintFn sleevePaint()
{
    return [](const Palette& p, const PaintPoint& at) { return robeCloth(p, at.param.x); };
}

PaintFn cuffPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        if (at.param.y > 0.84f) return p.trim;
        return robeCloth(p, at.param.x);
    };
}

PaintFn sashPaint()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float v = at.param.y;
        if (v < 0.12f || v > 0.88f) return shade(p.secondary, 0.82f);
        return p.secondary;
    };
}

PaintFn satchelLeather()
{
    return [](const Palette& p, const PaintPoint& at) {
        // Stitching along the edges.
        const float u = at.param.x, v = at.param.y;
        const float edge = std::fmin(std::fmin(u, 1.0f - u), std::fmin(v, 1.0f - v));
        if (edge > 0.06f && edge < 0.09f) return shade(p.accent, 1.35f);
        return mix(p.accent, shade(p.accent, 0.7f), 0.3f * v);
    };
}

void buildSashKnot(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const float y = kit.at(HIPS).y + 0.075f;
    const int part = mesh.addPart(SLOTS.body, {40, 50}, sashPaint());
    const Vec3 knot{0.07f, y, -0.1f};
    mesh.ellipsoid(part, knot, {0.026f, 0.022f, 0.016f}, 8, 6, rigid(HIPS));
    // Two ends hanging from the knot at her left front.
    for (float s : {-1.0f, 1.0f}) {
        Sweep tail;
        tail.path = {knot, knot + Vec3{0.012f * s, -0.09f, -0.008f}, knot + Vec3{0.02f * s + 0.005f, -0.17f, -0.006f}};
        tail.radii = {0.014f, 0.02f, 0.022f};
        tail.squash = {1.0f, 0.25f};
        tail.sides = 6;
        mesh.sweep(part, tail, rigid(HIPS));
    }
}

void buildHair(BodyKit& kit)
{
    const Vec3 head = kit.headCentre();
    const float hip = kit.at(HIPS).y, c = kit.at(CHEST).y;
    const SkinFn skin = byHeight({{kit.at(SPINE).y + 0.05f, SPINE}, {c + 0.1f, CHEST}, {kit.at(HEAD).y + 0.03f, HEAD}});
    // Parted in the middle and swept back over the ears to the braid.
    const float r = kit.headRadius();
    for (float s : {-1.0f, 1.0f})
        kit.hairLock({head + Vec3{s * 0.012f, r * 0.86f, -r * 0.5f}, head + Vec3{s * 0.07f, r * 0.62f, -r * 0.8f},
                      head + Vec3{s * 0.112f, r * 0.2f, -r * 0.55f}, head + Vec3{s * 0.12f, -r * 0.2f, -r * 0.05f},
                      head + Vec3{s * 0.09f, -r * 0.42f, r * 0.55f}},
                     {0.026f, 0.034f, 0.032f, 0.026f, 0.012f}, {1.0f, 0.45f}, rigid(HEAD));
    // Gathered low at the back of the head, then down her back to the hips.
    const int knot = kit.mesh().addPart(SLOTS.face, {50, 40}, hairPaint());
    kit.mesh().ellipsoid(knot, head + Vec3{0, -0.055f, 0.105f}, {0.058f, 0.05f, 0.042f}, 10, 7, rigid(HEAD));
    kit.braid({head + Vec3{0, -0.06f, 0.125f}, {0, c + 0.16f, 0.115f}, {0, c + 0.07f, 0.125f}, {0, hip + 0.1f, 0.14f},
               {0, hip - 0.06f, 0.155f}},
              0.036f, &Palette::trim, skin);
}

void buildBook(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const int cover = mesh.addPart(SLOTS.item, {100, 70}, [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // Gold corners, a gold rule round each board and a gold diamond in
        // its middle.
        const float cu = std::fmin(u, 1.0f - u), cv = std::fmin(v, 1.0f - v);
        if (cu + cv < 0.3f) return p.itemAccent;
        if (std::fmin(cu, cv) < 0.05f) return p.itemDark;
        if (std::fmin(cu, cv) < 0.09f) return p.itemAccent;
        const float du = std::fabs(u - 0.5f), dv = std::fabs(v - 0.5f);
        if (du + dv < 0.16f && du + dv > 0.08f) return p.itemAccent;
        return p.item;
    });
    const int pages = mesh.addPart(SLOTS.item, {100, 100}, [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // Ruled lines across each page. The page blocks' texels also carry
        // the light of their hidden undersides, so the paper is lifted.
        const Color paper = shade(p.secondary, 1.2f);
        const float line = std::fmod(v * 14.0f, 1.0f);
        if (line < 0.18f && v > 0.12f && v < 0.88f && u > 0.12f && u < 0.88f) return shade(paper, 0.82f);
        return paper;
    });
    // Open on her palm, the spine along her hand; held in front of her, the
    // pages face up and a little forward, so that they show from the front.
    const Vec3 centre = kit.at(ITEM) + Vec3{0.0f, -0.045f, -0.045f};
    constexpr float HALF_WIDTH = 0.1f, HALF_LENGTH = 0.085f, LIFT = 14.0f, TILT = -30.0f;
    for (float s : {-1.0f, 1.0f}) {
        const Mat4 open = Mat4::rotationY(radians(-s * LIFT)) * Mat4::rotationX(radians(TILT)) * Mat4::translation(centre);
        const Mat4 board = Mat4::translation({s * HALF_WIDTH * 0.5f, 0, 0.004f}) * open;
        const Mat4 leaves = Mat4::translation({s * HALF_WIDTH * 0.47f, 0, -0.008f}) * open;
        mesh.box(cover, {HALF_WIDTH * 0.5f, HALF_LENGTH, 0.003f}, board, rigid(ITEM));
        mesh.box(pages, {HALF_WIDTH * 0.46f, HALF_LENGTH * 0.94f, 0.009f}, leaves, rigid(ITEM));
    }
}

Figure buildWenyo()
{
    Proportions prop;
    prop.hipHeight = 0.8f;
    prop.neck = 0.165f;
    prop.itemHand = HAND_L;
    prop.itemOffset = {0.0f, -0.06f, -0.01f};
    const Skeleton skeleton = buildHumanoid(prop);
    MeshBuilder mesh;
    BodyKit kit(mesh, skeleton, prop, SLOTS);
    FaceStyle face;
    face.hairline = 22.0f;
    face.sideHair = 62.0f;
    face.eyeSize = 0.95f;
    kit.head(face);
    kit.hairCap(face, 1.06f);
    buildHair(kit);
    kit.neck();
    kit.torso(robeBodice(), 0.114f, 0.09f);
    kit.longRobe(robeSkirt(), 0.05f, 0.23f);
    kit.waistBand(sashPaint(), 0.075f, 0.075f, 0.128f);
    buildSashKnot(kit);
    kit.satchel(-1, 0.114f, satchelLeather(), &Palette::trim);
    for (int side : {-1, 1}) {
        kit.arm(side, sleevePaint(), 0.6f);
        kit.wideCuff(side, cuffPaint(), 0.072f);
        kit.leg(side, solid(&Palette::legwear), solid(&Palette::shoes));
    }
    buildBook(kit);
    return mesh.finish(skeleton, {256, 128, 256});
}

}  // namespace

FighterDesign wenyoDesign()
{
    FighterDesign design;
    design.folder = "03_wenyo";
    design.number = "03";
    design.textureFiles = {{{"wenyo_body.tga", "book.tga", "wenyo_face.tga"},
                          {"wenyo_body_another.tga", "book.tga", "wenyo_face_another.tga"}}};
    design.materialMap = {{{2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}};
    design.palettes = {normalColours(), anotherColours()};
    design.motion.walkLoopStart = 10;
    design.motion.knockdownEnd = 99;
    design.motion.strikingSide = 1;
    design.motion.itemArmRaise = 72.0f;
    design.companion = Companion::DOLL;
    design.build = buildWenyo;
    return design;
}

}  // namespace material
