/*
 * Builds two small floating companions, an orb and a doll, each as a palette, a figure and an
 * animated model. A figure function lays out a skeleton under a root at the origin, paints its
 * parts on texture slot 0 and shapes them around bind-pose points, tied rigidly to single bones.
 * The matching model function copies the figure's model, names its mesh and texture and fills in
 * the motion through a shared loop helper. The bone enums index the skeleton, so they must keep
 * the order of the add calls.
 */
#include "character/companions.h"

#include <cmath>

#include "character/paints.h"
#include "character/wenyo.h"
#include "model/mesh_builder.h"

namespace material {

namespace {

enum OrbBone { ORB_ROOT, ORB };
enum DollBone { DOLL_ROOT, DOLL, DOLL_HEAD, DOLL_ARM_L, DOLL_ARM_R };

// Samples `local` once per tick for the bones after the root; bone 0 keeps an empty list of keys.
// `frames` must be above zero because it divides the tick, and `local` has to give the same pose
// at phase 0 and phase 1, or the motion jumps at the seam.
Animation loop(const Skeleton& skeleton, int frames, const std::function<Mat4(int bone, float phase)>& local)
{
    Animation a;
    // The three extra ticks repeat the start of the loop: with 100 frames, ticks 100, 101 and 102
    // wrap to phases 0, 0.01 and 0.02.
    a.ticks = frames + 3;
    a.keys.assign(skeleton.bones.size(), {});
    for (std::size_t b = 1; b < skeleton.bones.size(); ++b)
        for (int tick = 0; tick < a.ticks; ++tick) {
            const float phase = static_cast<float>(tick % frames) / static_cast<float>(frames);
            // The pose is a change on top of the bone's bind transform, so an identity from
            // `local` leaves the bone at rest.
            a.keys[b].push_back(local(static_cast<int>(b), phase) * skeleton.bones[b].local);
        }
    return a;
}

}  // namespace

Palette orbColours()
{
    Palette p;
    p.primary = rgb(0x1C9A96);
    p.primaryDark = rgb(0x0A4E52);
    p.secondary = rgb(0x8AE8DE);
    p.trim = rgb(0xC88C3C);
    p.accent = rgb(0x6A4418);
    return p;
}

Figure orbFigure()
{
    Skeleton skeleton;
    skeleton.add("orb_root", NO_BONE, {0, 0, 0});
    skeleton.add("orb", ORB_ROOT, {0.46f, 1.18f, 0.16f});
    const Vec3 centre = skeleton.bindWorld()[ORB].translationPart();
    MeshBuilder mesh;
    // Shared by the paint and the ellipsoid, so the painted frames stay in step with the mesh's
    // facets when either count changes.
    constexpr int SIDES = 8, RINGS = 4;
    const int gem = mesh.addPart(0, {100, 60}, [](const Palette& p, const PaintPoint& at) {
        // Facets in two teals, each framed in bronze.
        const float fu = at.param.x * SIDES, fv = at.param.y * RINGS;
        // Distance to the nearest facet border, in facets. At fu 2.5 and fv 1.5 it is 0.5, the
        // middle of a facet, and 2 + 1 is odd, so that one takes the plain primary.
        const float edge = std::fmin(std::fabs(fu - std::round(fu)), std::fabs(fv - std::round(fv)));
        if (edge < 0.07f) return p.trim;
        const bool light = (static_cast<int>(fu) + static_cast<int>(fv)) % 2 == 0;
        return mix(light ? mix(p.primary, p.secondary, 0.4f) : p.primary, p.primaryDark, 0.5f * (1.0f - at.param.y));
    });
    mesh.ellipsoid(gem, centre, {0.06f, 0.066f, 0.06f}, SIDES, RINGS, rigid(ORB));
    // Darkens 16 times around, as many as the band has sides: x = 1/32 is half accent, x = 1/16 is
    // pure trim.
    const int bronze = mesh.addPart(0, {100, 24}, [](const Palette& p, const PaintPoint& at) {
        return mix(p.trim, p.accent, 0.5f * std::fabs(std::sin(at.param.x * 2.0f * PI * SIDES)));
    });
    // A band round the middle and a finial at each pole.
    Sweep band;
    // At 0.064 the band stands 0.004 out from the gem's 0.06, and the gem fills its open ends.
    band.path = {centre + Vec3{0, -0.011f, 0}, centre + Vec3{0, 0.011f, 0}};
    band.radii = {0.064f, 0.064f};
    band.sides = SIDES * 2;
    band.capStart = false;
    band.capEnd = false;
    mesh.sweep(bronze, band, rigid(ORB));
    for (float pole : {-1.0f, 1.0f}) {
        Sweep finial;
        // Starts inside the gem, whose pole is at 0.066, so the joint leaves no gap, and closes to
        // a point at 0.1.
        finial.path = {centre + Vec3{0, pole * 0.05f, 0}, centre + Vec3{0, pole * 0.08f, 0}, centre + Vec3{0, pole * 0.1f, 0}};
        finial.radii = {0.024f, 0.012f, 0.0f};
        finial.sides = 6;
        mesh.sweep(bronze, finial, rigid(ORB));
    }
    return mesh.finish(skeleton, {128});
}

Model orbModel(const Figure& figure)
{
    Model model = figure.model;
    model.meshName = "orb_mesh";
    model.mesh.materials = {MeshMaterial{{1, 1, 1, 1}, "maga.tga"}};
    // Whole turns and whole sine waves make the last frame meet the first. The orb bobs twice per
    // turn: at phase 0.125 it is 0.05 up, at 0.25 it is back level while the tilt peaks at 12
    // degrees.
    model.animation = loop(model.skeleton, 100, [](int, float phase) {
        const float a = 2.0f * PI * phase;
        return Mat4::rotationZ(radians(12.0f * std::sin(a))) * Mat4::rotationY(a) *
               Mat4::translation({0, 0.05f * std::sin(2.0f * a), 0});
    });
    return model;
}

// Starts from the first palette of Wenyo's design, so a colour changed there reaches the doll too,
// except `hair`.
Palette dollColours()
{
    // Dressed as her maker, her braid a shade brighter so it reads at its size.
    Palette p = wenyoDesign().palettes[0];
    p.hair = rgb(0x9A4422);
    return p;
}

Figure dollFigure()
{
    Skeleton skeleton;
    skeleton.add("doll_root", NO_BONE, {0, 0, 0});
    skeleton.add("doll", DOLL_ROOT, {-0.42f, 1.02f, -0.08f});
    skeleton.add("doll_head", DOLL, {0, 0.1f, 0});
    skeleton.add("doll_arm_l", DOLL, {0.04f, 0.075f, 0});
    skeleton.add("doll_arm_r", DOLL, {-0.04f, 0.075f, 0});
    const std::vector<Mat4> bind = skeleton.bindWorld();
    const Vec3 body = bind[DOLL].translationPart(), head = bind[DOLL_HEAD].translationPart();
    MeshBuilder mesh;
    // v runs up from the hem, as the gown's path does. The collar's edges leave the front centre
    // at v = 0.6 and part as they rise: at v = 0.8 they lie at u 0.45 and 0.55.
    const int robe = mesh.addPart(0, {120, 60}, [](const Palette& p, const PaintPoint& at) {
        const float u = at.param.x, v = at.param.y;
        if (v < 0.1f) return p.trim;  // the hem
        if (v > 0.42f && v < 0.54f) return p.secondary;  // the sash
        // The crossed collar's gold edges.
        if (v > 0.6f && std::fabs(std::fabs(u - 0.5f) - 0.1f * (v - 0.6f) / 0.4f) < 0.025f) return p.trim;
        // Six folds around the gown; cubing the wave keeps the dark narrow.
        return mix(p.primary, p.primaryDark, 0.2f * std::pow(0.5f + 0.5f * std::cos(u * 2.0f * PI * 6.0f), 3.0f));
    });
    Sweep gown;
    gown.path = {body + Vec3{0, -0.075f, 0.004f}, body + Vec3{0, -0.02f, 0.002f}, body + Vec3{0, 0.03f, 0},
                 body + Vec3{0, 0.07f, 0}, body + Vec3{0, 0.092f, 0}};
    gown.radii = {0.052f, 0.042f, 0.03f, 0.031f, 0.016f};
    gown.squash = {1.0f, 0.85f};
    gown.sides = 12;
    mesh.sweep(robe, gown, rigid(DOLL));
    FaceStyle face;
    face.eyeSize = 1.2f;
    face.hairline = 16.0f;
    // The same `face` steers this paint and the opening cut in the hair below, so the two agree.
    const int faceParts = mesh.addPart(0, {120, 80}, facePaint(face));
    const Vec3 headCentre = head + Vec3{0, 0.04f, 0};
    mesh.ellipsoid(faceParts, headCentre, {0.045f, 0.046f, 0.044f}, 14, 10, rigid(DOLL_HEAD));
    const int hair = mesh.addPart(0, {80, 50}, hairPaint());
    // Larger than the head and set 0.004 toward +z, her back: the hair stands 0.009 off the head
    // behind but only 0.001 in front.
    mesh.ellipsoid(hair, headCentre + Vec3{0, 0.004f, 0.004f}, {0.049f, 0.05f, 0.049f}, 14, 8, rigid(DOLL_HEAD),
                   [face](Vec3 d) { return !inFaceOpening(d, face) && d.y > -0.5f; });
    // The braid down her back, in lobes like the real one.
    Sweep plait;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        plait.path.push_back(headCentre + Vec3{0, -0.025f - 0.11f * t, 0.045f + 0.008f * std::sin(t * PI)});
        // Odd points are fatter, which makes the lobes, and the taper brings the last radius to
        // 0.011 * 0.7 = 0.0077.
        plait.radii.push_back((i % 2 == 0 ? 0.011f : 0.014f) * (1.0f - 0.3f * t));
    }
    plait.sides = 7;
    mesh.sweep(hair, plait, rigid(DOLL_HEAD));
    const int tie = mesh.addPart(0, {16, 10}, [](const Palette& p, const PaintPoint&) { return p.trim; });
    // Wider than the plait's 0.0077 end, so it wraps it, and on the same bone, so the two swing
    // together.
    mesh.ellipsoid(tie, headCentre + Vec3{0, -0.137f, 0.045f}, {0.009f, 0.006f, 0.009f}, 6, 4, rigid(DOLL_HEAD));
    const int arms = mesh.addPart(0, {40, 30}, [](const Palette& p, const PaintPoint& at) {
        if (at.param.y > 0.8f) return p.skin;
        return at.param.y > 0.66f ? p.trim : p.primary;
    });
    for (int side : {-1, 1}) {
        const int bone = side > 0 ? DOLL_ARM_L : DOLL_ARM_R;
        const Vec3 shoulder = bind[static_cast<std::size_t>(bone)].translationPart();
        Sweep a;
        a.path = {shoulder, shoulder + Vec3{static_cast<float>(side) * 0.012f, -0.05f, -0.004f},
                  shoulder + Vec3{static_cast<float>(side) * 0.016f, -0.072f, -0.005f}};
        // A sleeve widening to its cuff, then the hand.
        a.radii = {0.012f, 0.016f, 0.009f};
        a.sides = 7;
        mesh.sweep(arms, a, rigid(bone));
    }
    return mesh.finish(skeleton, {128});
}

Model dollModel(const Figure& figure)
{
    Model model = figure.model;
    model.meshName = "doll_mesh";
    model.mesh.materials = {MeshMaterial{{1, 1, 1, 1}, "doll.tga"}};
    // The head and arms hang from DOLL and inherit its sway and bob; their cases add only their
    // own motion.
    model.animation = loop(model.skeleton, 60, [](int bone, float phase) {
        const float a = 2.0f * PI * phase;
        switch (bone) {
        case DOLL: return Mat4::rotationY(radians(10.0f * std::sin(a))) * Mat4::translation({0, 0.03f * std::sin(a), 0});
        // Runs one radian ahead of the body, so the two don't move in step; the offset keeps the
        // loop closed.
        case DOLL_HEAD: return Mat4::rotationZ(radians(8.0f * std::sin(a + 1.0f)));
        case DOLL_ARM_L: return Mat4::rotationZ(radians(30.0f + 25.0f * std::sin(2.0f * a)));
        // The sine has the same sign as on the left, so the arms wave by turns: when the left is
        // at 55 degrees, the right is at -5.
        case DOLL_ARM_R: return Mat4::rotationZ(radians(-30.0f + 25.0f * std::sin(2.0f * a)));
        default: return Mat4::identity();
        }
    });
    return model;
}

}  // namespace material
