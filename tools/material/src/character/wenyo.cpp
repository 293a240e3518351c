/*
 * Describes one fighter as data plus a function that builds her mesh. wenyoDesign fills in
 * palettes, file names and motion settings and stores buildWenyo without calling it. When run,
 * buildWenyo makes a skeleton from the proportions and adds every part through one BodyKit, whose
 * mesh the helpers share, with finish as the last step. Paint functions get the palette as an
 * argument, so the same geometry serves both colour sets.
 */
#include "character/wenyo.h"

#include <cmath>

#include "character/body_kit.h"

namespace material {

namespace {

constexpr TextureSlots SLOTS{0, 1, 2};

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xFFE6D6);
    p.hair = rgb(0xF4DE90);
    p.hairDark = rgb(0xB49A48);
    p.eyes = rgb(0x3C6CE0);
    p.primary = rgb(0x3454C4);
    p.primaryDark = rgb(0x1C2E78);
    p.secondary = rgb(0xF8F8FC);
    p.trim = rgb(0xD82838);
    p.accent = rgb(0xE02838);
    p.legwear = rgb(0xF2F0F6);
    p.shoes = rgb(0x3A2418);
    p.item = rgb(0x7A2A24);
    p.itemDark = rgb(0x3E140E);
    p.itemAccent = rgb(0xE8C450);
    return p;
}

Palette anotherColours()
{
    // Colours not set below stay as in the normal set. The three item colours have to, because
    // both texture rows in wenyoDesign name the same book.tga.
    Palette p = normalColours();
    p.hair = rgb(0xD4C8F4);
    p.hairDark = rgb(0x8A78C0);
    p.eyes = rgb(0xD03050);
    p.primary = rgb(0x8E1C34);
    p.primaryDark = rgb(0x4E0C1A);
    p.trim = rgb(0x2A2A8A);
    p.legwear = rgb(0x2A2430);
    return p;
}

PaintFn dressPaint(float hem)
{
    // hem is captured by value because the returned function outlives this call. Nine whole waves
    // per unit of param.x let the pleats meet where x wraps from 1 to 0. While param.y stays
    // within 0 to 1, a hem of 0.9f whitens the last tenth and 2.0f gives no band.
    return [hem](const Palette& p, const PaintPoint& at) {
        if (at.param.y > hem) return p.secondary;
        return mix(p.primary, p.primaryDark, 0.2f * (0.5f + 0.5f * std::cos(at.param.x * 2.0f * PI * 9.0f)));
    };
}

void buildCapelet(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const float chest = kit.at(CHEST).y;
    const int part = mesh.addPart(SLOTS.body, {120, 40}, [](const Palette& p, const PaintPoint& at) {
        if (at.param.y < 0.1f) return shade(p.secondary, 0.85f);  // frilled edge
        return p.secondary;
    });
    Sweep s;
    // Path points and radii pair up by index, 0.2 at the lower edge and 0.06 at the neck, so
    // change both lists together.
    s.path = {{0, chest + 0.015f, 0.01f}, {0, chest + 0.1f, 0.008f}, {0, chest + 0.16f, 0.01f}};
    s.radii = {0.2f, 0.15f, 0.06f};
    s.squash = {1.0f, 0.78f};
    s.sides = 16;
    s.capStart = false;
    s.capEnd = false;
    mesh.sweep(part, s, rigid(CHEST));
    kit.bow({0, chest + 0.13f, -0.085f}, 0.035f, &Palette::trim, {0, 0, -1}, rigid(CHEST), SLOTS.body);
}

void buildHairband(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const Vec3 c = kit.headCentre();
    const float r = kit.headRadius() * 1.1f;
    const int part = mesh.addPart(SLOTS.face, {80, 12}, [](const Palette& p, const PaintPoint&) { return p.accent; });
    Sweep s;
    // Over the crown from ear to ear, a little toward the front.
    for (int i = 0; i <= 12; ++i) {
        const float a = PI * static_cast<float>(i) / 12.0f;
        s.path.push_back(c + Vec3{r * std::cos(a), r * std::sin(a) * 1.02f - 0.01f, -0.03f});
        s.radii.push_back(0.013f);
    }
    s.sides = 6;
    // The band's path keeps one z, so this direction is at right angles to every stretch of it.
    s.front = {0, 0, -1};
    mesh.sweep(part, s, rigid(HEAD));
    kit.bow(c + Vec3{0.1f, 0.09f, -0.03f}, 0.032f, &Palette::accent, {0.3f, 0.3f, -1.0f}, rigid(HEAD), SLOTS.face);
}

void buildBook(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const int part = mesh.addPart(SLOTS.item, {100, 120}, [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // Distance to the nearest edge of the cover: u = 0.03, v = 0.5 gives 0.03 and the gold
        // rim, u = 0.08 the dark line inside it.
        const float border = std::fmin(std::fmin(u, 1.0f - u), std::fmin(v, 1.0f - v));
        if (border < 0.06f) return p.itemAccent;
        if (border < 0.1f) return p.itemDark;
        // A gold emblem in the middle of the cover.
        const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
        if (std::fabs(d - 0.2f) < 0.025f || d < 0.06f) return p.itemAccent;
        return p.item;
    });
    // Row-vector order: the book turns about y, then x, and moves to the hand last. Moving it
    // first would swing it round the origin.
    const Mat4 place = Mat4::rotationY(radians(90.0f)) * Mat4::rotationX(radians(-10.0f)) *
                       Mat4::translation(kit.at(ITEM) + Vec3{0.03f, -0.02f, -0.01f});
    mesh.box(part, {0.065f, 0.085f, 0.022f}, place, rigid(ITEM));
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
    face.hairline = 13.0f;
    face.sideHair = 58.0f;
    kit.head(face);
    kit.hairCap(face, 1.1f);
    const Vec3 head = kit.headCentre();
    // A bob: short locks all round, longer at the sides.
    for (int i = 0; i < 7; ++i) {
        // Angles run from 27 to 153 degrees, with i = 3 straight behind at 90. z stays positive,
        // so the locks keep to the back and leave the face, on the -z side, free.
        const float a = PI * (0.15f + 0.7f * static_cast<float>(i) / 6.0f);
        const Vec3 dir{std::cos(a), 0, std::sin(a)};
        kit.hairLock({head + dir * 0.11f + Vec3{0, 0.02f, 0}, head + dir * 0.13f + Vec3{0, -0.1f, 0},
                      head + dir * 0.12f + Vec3{0, -0.16f, 0}},
                     {0.05f, 0.045f, 0.015f}, {1.0f, 0.5f}, rigid(HEAD));
    }
    buildHairband(kit);
    kit.neck();
    kit.torso(dressPaint(2.0f), 0.114f, 0.09f);
    buildCapelet(kit);
    kit.skirt(dressPaint(0.9f), 0.54f, 0.26f, 16);
    for (int side : {-1, 1}) {
        kit.arm(side, dressPaint(2.0f), 0.85f);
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
    // The two rows follow the order of design.palettes, normal first.
    design.textureFiles = {{{"wenyo_body.tga", "book.tga", "wenyo_face.tga"},
                          {"wenyo_body_another.tga", "book.tga", "wenyo_face_another.tga"}}};
    design.materialMap = {{{2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}};
    design.palettes = {normalColours(), anotherColours()};
    design.motion.walkLoopStart = 10;
    design.motion.knockdownEnd = 99;
    design.motion.strikingSide = 1;
    design.companion = Companion::DOLL;
    design.build = buildWenyo;
    return design;
}

}  // namespace material
