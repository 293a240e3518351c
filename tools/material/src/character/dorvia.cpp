/*
 * Designs one fighter: two palettes, paint functions for her clothes, and a builder that dresses a
 * humanoid skeleton through `BodyKit`. The paints name palette roles rather than fixed colours, so
 * one mesh serves both colour variants. `dorviaDesign` gathers palettes, texture names and slot
 * orders, and stores the builder as a function, so no geometry is made until someone calls it.
 */
#include "character/dorvia.h"

#include <cmath>

#include "character/body_kit.h"

namespace material {

namespace {

// Body, face, broom: the order of this fighter's textures.
constexpr TextureSlots SLOTS{0, 2, 1};

Palette normalColours()
{
    Palette p;
    p.skin = rgb(0xFFE4D0);
    p.hair = rgb(0xF6D264);
    p.hairDark = rgb(0xB08828);
    p.eyes = rgb(0xE0A020);
    p.primary = rgb(0x26242E);
    p.primaryDark = rgb(0x121018);
    p.secondary = rgb(0xFAFAF6);
    p.trim = rgb(0xF0F0EA);
    p.accent = rgb(0xF4F0E8);
    p.legwear = rgb(0x2E2C36);
    p.shoes = rgb(0x4A2E1E);
    p.item = rgb(0x9A6A3E);
    // The broom's bristles are shaded from `itemDark` and its handle from `item`, so here the
    // "dark" role holds the lighter colour.
    p.itemDark = rgb(0xE8C870);
    p.itemAccent = rgb(0xC02828);
    return p;
}

// Starts from the normal palette and replaces everything except the skin; a role added there
// carries over here unless it is overridden too.
Palette anotherColours()
{
    Palette p = normalColours();
    p.hair = rgb(0xDCDCEC);
    p.hairDark = rgb(0x8A8AA8);
    p.eyes = rgb(0x9040D0);
    p.primary = rgb(0x6A2C9A);
    p.primaryDark = rgb(0x3A1460);
    p.secondary = rgb(0xF2E8FF);
    p.trim = rgb(0xFFD84A);
    p.accent = rgb(0xFFD84A);
    p.legwear = rgb(0x4A2A6A);
    p.shoes = rgb(0x2A1A3A);
    p.item = rgb(0x8A1C24);
    p.itemDark = rgb(0x5A3A24);
    p.itemAccent = rgb(0xF0C040);
    return p;
}

// u = 0.5 is the middle of the front and v rises from waist to neck. The first match wins: collar,
// then bib, then a waistband that leaves only a narrow gap at the back. At v = 0.5, u = 0.6 is bib
// and u = 0.7 is dress; at v = 0.17 both are waistband.
PaintFn dressTop()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // The apron's bib at the front, a white collar at the top.
        if (v > 0.86f) return p.secondary;
        if (std::fabs(u - 0.5f) < 0.11f && v > 0.18f && v < 0.7f) return p.secondary;
        if (v < 0.2f && std::fabs(u - 0.5f) < 0.45f && v > 0.14f) return p.secondary;
        return p.primary;
    };
}

PaintFn dressSkirt()
{
    return [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        // The apron's half width wavers between 0.135 and 0.165 of the way round, giving its sides
        // a soft wave.
        const float apronEdge = 0.15f + 0.015f * std::sin(v * 40.0f);
        if (std::fabs(u - 0.5f) < apronEdge && v < 0.84f) {
            // Frills at the apron's hem.
            const float frill = 0.5f + 0.5f * std::sin(u * 2.0f * PI * 40.0f);
            return v > 0.76f ? mix(p.secondary, shade(p.secondary, 0.8f), frill) : p.secondary;
        }
        if (v > 0.93f) return p.secondary;
        // Ten whole waves around the skirt, so the folds meet where u wraps from 1 to 0. The
        // darkest fold is a quarter of the way to `primaryDark`.
        return mix(p.primary, p.primaryDark, 0.25f * (0.5f + 0.5f * std::cos(u * 2.0f * PI * 10.0f)));
    };
}

void buildHat(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    // The hat's height on the head follows `headRadius`, but the radii below are fixed lengths; a
    // head of another size needs them adjusted as well.
    const Vec3 base = kit.headCentre() + Vec3{0, kit.headRadius() * 0.62f, 0.01f};
    const int brim = mesh.addPart(SLOTS.body, {90, 30}, [](const Palette& p, const PaintPoint&) { return p.primary; });
    Sweep b;
    b.path = {base, base + Vec3{0, 0.02f, 0}};
    b.radii = {0.28f, 0.27f};
    b.sides = 20;
    mesh.sweep(brim, b, rigid(HEAD));
    const int cone = mesh.addPart(SLOTS.body, {90, 70}, [](const Palette& p, const PaintPoint& at) {
        if (at.param.y < 0.12f) return p.trim;  // the hat band
        return mix(p.primary, p.primaryDark, 0.3f * at.param.y);
    });
    Sweep c;
    // The cone starts 0.01 above the brim's underside, inside its thickness, so no gap shows
    // between them. The later points lean back toward +z for the bent tip.
    c.path = {base + Vec3{0, 0.01f, 0}, base + Vec3{0, 0.12f, 0.01f}, base + Vec3{0, 0.24f, 0.04f},
              base + Vec3{0, 0.32f, 0.1f}, base + Vec3{0, 0.34f, 0.2f}};
    c.radii = {0.145f, 0.11f, 0.07f, 0.035f, 0.0f};
    c.sides = 14;
    // The last radius is 0, so the cone already closes in a point and an end cap would have no
    // area.
    c.capEnd = false;
    mesh.sweep(cone, c, rigid(HEAD));
    kit.bow(base + Vec3{0.1f, 0.05f, -0.08f}, 0.045f, &Palette::trim, {0.6f, 0.1f, -1.0f}, rigid(HEAD), SLOTS.body);
}

void buildBroom(BodyKit& kit)
{
    MeshBuilder& mesh = kit.mesh();
    const Vec3 grip = kit.at(ITEM);
    // Normalised so that the distances along the broom below are true model lengths; the raw
    // vector is about 1.12 long and would stretch them all.
    const Vec3 dir = normalize({-0.12f, -0.5f, 1.0f});
    const int handle = mesh.addPart(SLOTS.item, {30, 100}, [](const Palette& p, const PaintPoint& at) {
        const float grain = 0.5f + 0.5f * std::sin(at.param.y * 90.0f + at.param.x * 6.0f);
        return shade(p.item, 0.9f + 0.12f * grain);
    });
    Sweep h;
    h.path = {grip - dir * 0.16f, grip + dir * 0.86f};
    h.radii = {0.018f, 0.016f};
    h.sides = 7;
    mesh.sweep(handle, h, rigid(ITEM));
    const int binding = mesh.addPart(SLOTS.item, {30, 20}, [](const Palette& p, const PaintPoint&) { return p.itemAccent; });
    Sweep t;
    // The binding runs from 0.82 to 0.88 and so hides the joint at 0.86, where the handle stops
    // and the bristles start. Move these three ranges together.
    t.path = {grip + dir * 0.82f, grip + dir * 0.88f};
    t.radii = {0.032f, 0.034f};
    t.sides = 8;
    mesh.sweep(binding, t, rigid(ITEM));
    const int bristles = mesh.addPart(SLOTS.item, {80, 90}, [](const Palette& p, const PaintPoint& at) {
        const float straw = 0.5f + 0.5f * std::sin(at.param.x * 2.0f * PI * 30.0f);
        return shade(p.itemDark, 0.8f + 0.25f * straw);
    });
    Sweep s;
    s.path = {grip + dir * 0.86f, grip + dir * 0.98f, grip + dir * 1.12f, grip + dir * 1.2f};
    s.radii = {0.035f, 0.07f, 0.095f, 0.085f};
    s.sides = 12;
    mesh.sweep(bristles, s, rigid(ITEM));
}

Figure buildDorvia()
{
    Proportions prop;
    const Skeleton skeleton = buildHumanoid(prop);
    MeshBuilder mesh;
    // The kit keeps references to `mesh` and `skeleton`, so both must outlive it, and it gets the
    // same proportions the skeleton was built from.
    BodyKit kit(mesh, skeleton, prop, SLOTS);
    FaceStyle face;
    face.hairline = 10.0f;
    kit.head(face);
    kit.hairCap(face, 1.07f);
    const Vec3 head = kit.headCentre();
    const float chest = kit.at(CHEST).y;
    // Wavy hair to the shoulders all round the back, a braid at the left.
    for (float side : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        // `side` spreads the five locks across the back: the middle one sits furthest back, the
        // outer two 0.05 closer to the face. Their ends are placed by chest height, not head
        // height. The weights blend from HEAD at the top to CHEST at the bottom, so a turning head
        // doesn't drag the tips along.
        const float x = side * 0.1f;
        kit.hairLock({head + Vec3{x, 0.02f, 0.07f - std::fabs(side) * 0.05f},
                      head + Vec3{x * 1.2f, -0.12f, 0.1f - std::fabs(side) * 0.05f},
                      {x * 1.3f, chest + 0.07f, 0.1f - std::fabs(side) * 0.06f}},
                     {0.06f, 0.055f, 0.02f}, {1.0f, 0.55f}, byHeight({{chest + 0.05f, CHEST}, {head.y, HEAD}}));
    }
    std::vector<Vec3> braid;
    std::vector<float> radii;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        braid.push_back(head + Vec3{0.11f, -0.06f - 0.3f * t, -0.03f + 0.02f * t});
        // Alternating thick and thin rings make the plaits, and the taper takes 40 percent off by
        // the end: ring 0 is 0.026, ring 1 about 0.017 and ring 8 about 0.016.
        radii.push_back((i % 2 == 0 ? 0.026f : 0.018f) * (1.0f - 0.4f * t));
    }
    kit.hairLock(braid, radii, {1.0f, 1.0f}, byHeight({{chest + 0.05f, CHEST}, {head.y - 0.08f, HEAD}}));
    buildHat(kit);
    kit.neck();
    kit.torso(dressTop(), 0.114f, 0.092f);
    kit.skirt(dressSkirt(), 0.48f, 0.27f, 16);
    for (int side : {-1, 1}) {
        kit.arm(side, [](const Palette& p, const PaintPoint& at) { return at.param.y > 0.9f ? p.secondary : p.primary; },
                0.55f, 1.35f);
        kit.leg(side, solid(&Palette::legwear), solid(&Palette::shoes));
    }
    buildBroom(kit);
    return mesh.finish(skeleton, {256, 256, 128});
}

}  // namespace

FighterDesign dorviaDesign()
{
    FighterDesign design;
    design.folder = "02_dorvia";
    design.number = "02";
    // The outer index is the colour variant, in the order of `palettes`; the inner one is the
    // texture index that `SLOTS` assigns, so these must change together.
    design.textureFiles = {{{"dorvia_body.tga", "dorvia_face.tga", "houki.tga"},
                          {"dorvia_body_another.tga", "dorvia_face_another.tga", "houki_another.tga"}}};
    // One row per entry of `MESH_NAMES`. In the second row, {2, 0, 1}, slot 0 shows the broom,
    // slot 1 the body and slot 2 the face. Each row must hold 0, 1 and 2 once, because
    // `fighterModel` inverts it.
    design.materialMap = {{{0, 1, 2}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {1, 0, 2}, {1, 0, 2}}};
    design.palettes = {normalColours(), anotherColours()};
    design.motion.walkLoopStart = 10;
    design.motion.knockdownEnd = 99;
    design.build = buildDorvia;
    return design;
}

}  // namespace material
