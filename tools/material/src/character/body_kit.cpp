/*
 * Builds a character's body, hair and clothes as skinned mesh pieces placed around the skeleton's
 * bind-pose joints. A typical method reads joint positions, reserves a painted texture area with
 * addPart, shapes a sweep, ellipsoid, box or slab, and hands over a skin function that ties
 * vertices to bones. Up is +y, the front is -z, and a positive `side` means the left, which is +x.
 * Garments repeat measurements of the body beneath them, so a change to a radius in torso(), arm()
 * or head() has to be carried into the pieces worn over it.
 */
#include "character/body_kit.h"

#include <cmath>

namespace material {

SkinFn byHeight(std::vector<std::pair<float, int>> stops)
{
    return [stops = std::move(stops)](Vertex& v, Vec2) {
        const float y = v.position.y;
        v.bones[1] = NO_BONE;
        v.weights[0] = 1.0f;
        v.weights[1] = 0.0f;
        if (y <= stops.front().first) {
            v.bones[0] = stops.front().second;
            return;
        }
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            // Heights at or below the first stop have already returned, so the first segment whose
            // upper end reaches y is the one that contains it.
            if (y > stops[i + 1].first) continue;
            const float t = smoothstep(stops[i].first, stops[i + 1].first, y);
            v.bones[0] = stops[i].second;
            v.bones[1] = stops[i + 1].second;
            v.weights[0] = 1.0f - t;
            v.weights[1] = t;
            return;
        }
        v.bones[0] = stops.back().second;
    };
}

namespace {

// The point a fraction `t` of the way along a polyline.
Vec3 alongPath(const std::vector<Vec3>& path, float t)
{
    // The fraction is measured by length, not by point count. On pieces of length 1 and 3, t = 0.5
    // leaves 2 to walk: the first piece uses up 1, and the result lies a third of the way along
    // the second. The path needs at least one point.
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += length(path[i] - path[i - 1]);
    float left = clamp01(t) * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float piece = length(path[i] - path[i - 1]);
        // Two equal neighbouring points make a piece of length 0, which is skipped here to avoid
        // dividing by it.
        if (left <= piece && piece > 0.0f) return mix(path[i - 1], path[i], left / piece);
        left -= piece;
    }
    // Rounding can leave a tiny remainder after the last piece, and a path without length never
    // returns from the loop; both end at the last point.
    return path.back();
}

// A leg bone for a point of a garment below the hips: the thigh above the
// knee, the shin below, on the point's side.
int legBoneAt(Vec3 p, float knee)
{
    // A point at exactly x = 0 counts as right. That does no harm in longRobe(), where the leg
    // weight is 0 on the centre line.
    if (p.x > 0.0f) return p.y > knee ? THIGH_L : SHIN_L;
    return p.y > knee ? THIGH_R : SHIN_R;
}

}  // namespace

// Sweeps a tube from the waist down to `hemHeight`, which is an absolute height, not a length. Two
// snug rings at the waist are followed by ten from the hips to the hem, and each path point needs
// its own entry in `radii`.
void BodyKit::longRobe(const PaintFn& paint, float hemHeight, float hemRadius, int sides)
{
    const float hip = at(HIPS).y, knee = at(SHIN_L).y;
    const int part = mesh_.addPart(textures_.body, {240, 180}, paint);
    Sweep s;
    // Snug at the waist, out over the tops of the thighs, then falling
    // almost straight with a slight flare.
    s.path = {{0, hip + 0.07f, 0.0f}, {0, hip + 0.03f, 0.0f}};
    s.radii = {0.116f, 0.13f};
    const int rings = 9;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        s.path.push_back({0, lerp(hip - 0.005f, hemHeight, t), 0.02f * t});
        // The sine term is 0 at both ends and adds 0.01 halfway down, so the cloth bulges slightly
        // without changing the hip or hem radius.
        s.radii.push_back(lerp(0.15f, hemRadius, t) + 0.01f * std::sin(t * PI));
    }
    s.squash = {1.0f, 0.84f};
    s.sides = sides;
    s.capStart = false;
    s.capEnd = false;
    mesh_.sweep(part, s, [knee](Vertex& v, Vec2 param) {
        // The leg's share grows with distance down the robe and away from the centre line, so the
        // middle of the front and back stays with the hips instead of splitting between the legs.
        // At param.y = 0.24 and |x| = 0.04 both smoothsteps give 0.5, so w = 0.85 * 0.25, about
        // 0.21. The hips keep at least 0.15.
        const float w = 0.85f * smoothstep(0.08f, 0.4f, param.y) * smoothstep(0.0f, 0.08f, std::fabs(v.position.x));
        v.bones[0] = HIPS;
        v.weights[0] = 1.0f - w;
        // The second bone is written only when it carries weight; otherwise the vertex keeps the
        // second slot it came with. The other garment skins below follow the same rule.
        if (w > 0.0f) {
            v.bones[1] = legBoneAt(v.position, knee);
            v.weights[1] = w;
        }
    });
}

// The band is centred `above` the hip joint and narrows by 8 percent toward its top. Its weights
// go from the hips to the spine so that it bends along with the torso under it.
void BodyKit::waistBand(const PaintFn& paint, float above, float width, float radius)
{
    const float y = at(HIPS).y + above;
    const int part = mesh_.addPart(textures_.body, {150, 24}, paint);
    Sweep s;
    s.path = {{0, y - width * 0.5f, 0.0f}, {0, y + width * 0.5f, 0.0f}};
    s.radii = {radius, radius * 0.92f};
    s.squash = {1.0f, 0.84f};
    s.sides = 18;
    s.capStart = false;
    s.capEnd = false;
    mesh_.sweep(part, s, byHeight({{at(HIPS).y, HIPS}, {at(SPINE).y + 0.03f, SPINE}}));
}

// Runs along `path` from the root to the tip: the plaited part fills the first 86 percent of the
// length, then come the tie and a loose tuft. All three pieces use the same `skin`, so they move
// as one.
void BodyKit::braid(const std::vector<Vec3>& path, float radius, Swatch tie, const SkinFn& skin)
{
    constexpr int PLAITS = 13;
    constexpr float TIED = 0.86f;
    const int part = mesh_.addPart(textures_.face, {48, 160}, [](const Palette& p, const PaintPoint& at) {
        // Each plait a lit lobe with a dark groove, slanting to either side.
        const float slant = std::fabs(at.param.x - 0.5f) * 1.4f;
        // k is the position inside one plait, from 0 to 1. The slant shifts it by 0 in the middle
        // of the strip and by 0.7 at the edges, which bends the grooves into a V.
        const float k = std::fmod(at.param.y * PLAITS / TIED + slant + 4.0f, 1.0f);
        // The groove is 1 at k = 0 and k = 1 and 0 between 0.3 and 0.75, so dark hair fills the
        // seams and the lobe stays light. The white highlight added afterwards peaks at k = 0.45.
        const float groove = 1.0f - smoothstep(0.0f, 0.3f, k) * (1.0f - smoothstep(0.75f, 1.0f, k));
        Color c = mix(p.hair, p.hairDark, 0.75f * groove);
        return mix(c, Color{1, 1, 1, 1}, 0.12f * std::exp(-std::pow((k - 0.45f) * 6.0f, 2.0f)));
    });
    Sweep s;
    const int samples = PLAITS * 2;
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / samples;
        s.path.push_back(alongPath(path, t * TIED));
        // Two steps make one plait: even rings are pinched to 0.8 and odd ones keep the full
        // width, while the whole braid thins to 65 percent. The last ring is even, so it ends at
        // 0.65 * 0.8 = 0.52 of `radius`.
        s.radii.push_back(radius * (1.0f - 0.35f * t) * (i % 2 == 0 ? 0.8f : 1.0f));
    }
    s.sides = 9;
    mesh_.sweep(part, s, skin);
    const int band = mesh_.addPart(textures_.face, {24, 12}, [tie](const Palette& p, const PaintPoint&) { return p.*tie; });
    Sweep b;
    // The tie starts just before the braid's end and is wider than it, 0.62 against 0.52 of
    // `radius`. The tuft then begins inside the tie at half of `radius`, so both joints are
    // covered.
    b.path = {alongPath(path, TIED - 0.01f), alongPath(path, TIED + 0.025f)};
    b.radii = {radius * 0.62f, radius * 0.6f};
    b.sides = 9;
    mesh_.sweep(band, b, skin);
    // A loose tuft below the tie.
    Sweep tuft;
    tuft.path = {alongPath(path, TIED + 0.02f), alongPath(path, 0.94f), alongPath(path, 1.0f)};
    tuft.radii = {radius * 0.5f, radius * 0.7f, 0.0f};
    tuft.sides = 9;
    mesh_.sweep(mesh_.addPart(textures_.face, {24, 30}, hairPaint()), tuft, skin);
}

// Hangs the bag on the hip given by `side` (1 or -1) and leads the strap to the opposite shoulder.
// `chest` should be the radius given to torso(), since the strap is laid over that shape.
void BodyKit::satchel(int side, float chest, const PaintFn& leather, Swatch buckle)
{
    const float s = static_cast<float>(side);
    const float hip = at(HIPS).y, c = at(CHEST).y;
    const Vec3 bag{s * 0.15f, hip - 0.05f, 0.03f};
    const int part = mesh_.addPart(textures_.body, {70, 60}, leather);
    // Flat against the hip, turned a little toward the back.
    const Mat4 place = Mat4::rotationY(radians(s * -70.0f)) * Mat4::translation(bag);
    mesh_.box(part, {0.075f, 0.062f, 0.022f}, place, rigid(HIPS));
    // Matrices here apply from left to right, with the translation in the last row, as openSkirt()
    // sets it up. The flap is therefore tilted and shifted in the bag's own space first, and
    // `place` then carries it to the hip. Reversing the order would tilt it about the world's
    // origin.
    const Mat4 flap = Mat4::rotationX(radians(-4.0f)) * Mat4::translation({0, 0.025f, -0.024f}) * place;
    mesh_.slab(part, {{-0.079f, -0.02f}, {0.079f, -0.02f}, {0.079f, 0.066f}, {-0.079f, 0.066f}}, 0.006f, flap, rigid(HIPS));
    const int clasp = mesh_.addPart(textures_.body, {12, 12}, [buckle](const Palette& p, const PaintPoint&) { return p.*buckle; });
    mesh_.box(clasp, {0.014f, 0.012f, 0.006f}, Mat4::translation({0, 0.0f, -0.03f}) * place, rigid(HIPS));
    // The strap: up across the front and the back to the other shoulder.
    const auto onTorso = [&](float x, float y, float face) {
        // Follows torso(): full chest radius up to 0.08 above the chest joint, then shrinking
        // toward 0.72 of it over the next 0.06, where the shoulders slope in.
        const float r = chest * (y > c + 0.08f ? lerp(1.02f, 0.72f, clamp01((y - c - 0.08f) / 0.06f)) : 1.0f);
        // Depth of an ellipse at sideways offset x, with the 0.74 that torso() uses as its squash.
        // For r = 0.12 and x = 0.063 the ratio is 0.5, so z is 0.74 * 0.12 * 0.866, about 0.077.
        // The fmax keeps the root real when x lies beyond the ellipse.
        const float z = 0.74f * r * std::sqrt(std::fmax(0.0f, 1.0f - (x / (r * 1.05f)) * (x / (r * 1.05f))));
        return Vec3{x, y, face * (z + 0.012f)};
    };
    const int strap = mesh_.addPart(textures_.body, {20, 120}, leather);
    // Front (-1) and back (1) are separate sweeps that end at the same point on top of the
    // shoulder, so the strap looks continuous there.
    for (float face : {-1.0f, 1.0f}) {
        Sweep st;
        st.path = {bag + Vec3{0, 0.06f, face * 0.02f}, onTorso(s * 0.105f, hip + 0.1f, face), onTorso(0.0f, c + 0.02f, face),
                   onTorso(-s * 0.07f, c + 0.1f, face), {-s * 0.1f, c + 0.155f, face * 0.012f},
                   {-s * 0.1f, c + 0.158f, 0.0f}};
        st.radii = std::vector<float>(st.path.size(), 0.017f);
        st.squash = {1.0f, 0.22f};
        st.front = {0, 0, face};
        st.sides = 6;
        mesh_.sweep(strap, st, byHeight({{hip + 0.04f, HIPS}, {c - 0.04f, CHEST}}));
    }
}

// Makes three pieces: a shell around the head with the face cut out, a cowl from the neck to the
// shoulders, and a tube along the face opening. The shell and the tube are rigid to the head; the
// cowl blends from chest to head so that it stretches when the head turns.
void BodyKit::hood(const PaintFn& paint, float bulk, Swatch rim)
{
    const float r = proportions_.headRadius * bulk;
    const Vec3 centre = headCentre() + Vec3{0, 0.012f, 0.03f};
    const Vec3 radii{r, r * 1.04f, r * 1.18f};
    // The face opening as an oval of angles (degrees) seen from the front.
    constexpr float WIDE = 64.0f, LOW = -58.0f, HIGH = 36.0f;
    // Turns a direction into degrees around (0 at the front, positive toward +x) and degrees up.
    // The clamp keeps asin from returning NaN when rounding pushes d.y slightly past 1.
    const auto angles = [](Vec3 d) {
        return Vec2{std::atan2(d.x, -d.z) * 180.0f / PI, std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))) * 180.0f / PI};
    };
    const int part = mesh_.addPart(textures_.body, {150, 100}, paint);
    mesh_.ellipsoid(part, centre, radii, 20, 14, rigid(HEAD), [&](Vec3 d) {
        const Vec2 a = angles(d);
        // The oval is centred at -11 degrees with a half height of 47. Straight ahead, at (0, 0),
        // the sum is (11/47) squared, about 0.05, so that direction belongs to the opening; at 64
        // degrees to the side and -11 up it is exactly 1 and the cloth stays.
        const float mid = (LOW + HIGH) * 0.5f, half = (HIGH - LOW) * 0.5f;
        const bool face = (a.x / WIDE) * (a.x / WIDE) + ((a.y - mid) / half) * ((a.y - mid) / half) < 1.0f;
        // Open under the chin; at the back it comes down over the nape.
        const bool under = a.y < lerp(-40.0f, -72.0f, smoothstep(60.0f, 150.0f, std::fabs(a.x)));
        return !face && !under;
    });
    // Below it the hood widens over the neck onto the shoulders, open at
    // the throat.
    const Vec3 cowl{0, at(ARM_L).y + 0.02f, 0.015f};
    mesh_.ellipsoid(part, cowl, {at(ARM_L).x + 0.05f, (centre.y - cowl.y) * 1.02f, r * 0.95f}, 20, 12,
                    blendAlong(CHEST, HEAD, 0.6f, 0.95f), [&](Vec3 d) {
                        // Keeps just the upper half of the cowl. The throat gap grows from about
                        // 40 degrees on either side low down toward 62 near the top.
                        return d.y > 0.05f && !(d.z < 0.0f && std::fabs(angles(d).x) < lerp(40.0f, 62.0f, d.y));
                    });
    const int edge = mesh_.addPart(textures_.body, {80, 12}, [rim](const Palette& p, const PaintPoint&) { return p.*rim; });
    Sweep s;
    for (int i = 0; i <= 16; ++i) {
        // The sweep covers 244 of the oval's 360 degrees and leaves the bottom open, where the
        // hood runs into the throat gap.
        const float a = radians(lerp(-32.0f, 212.0f, static_cast<float>(i) / 16.0f));
        // Traces the same oval that the shell is cut by; at a = 90 degrees ay is -11 + 47 = 36,
        // which is HIGH. Both have to use the same three constants, or the rim drifts off the cut
        // edge.
        const float ax = radians(WIDE * std::cos(a)), ay = radians((LOW + HIGH) * 0.5f + (HIGH - LOW) * 0.5f * std::sin(a));
        const Vec3 d{std::cos(ay) * std::sin(ax), std::sin(ay), -std::cos(ay) * std::cos(ax)};
        s.path.push_back(centre + d * radii);
        s.radii.push_back(0.014f);
    }
    s.sides = 7;
    mesh_.sweep(edge, s, rigid(HEAD));
}

// Starts with a narrow ring at the neck, spreads over the shoulder joints, then hangs to the
// absolute height `hemHeight`, which should lie below the shoulders. `flare` is how much wider the
// hem is than the shoulder ring.
void BodyKit::shortCape(const PaintFn& paint, float hemHeight, float flare)
{
    const float neck = at(CHEST).y + 0.165f, shoulder = at(ARM_L).y, reach = at(ARM_L).x + 0.07f;
    const int part = mesh_.addPart(textures_.body, {180, 70}, paint);
    Sweep s;
    s.path = {{0, neck + 0.012f, 0.008f}, {0, neck - 0.008f, 0.008f}, {0, shoulder + 0.035f, 0.005f},
              {0, shoulder + 0.005f, 0.0f}};
    s.radii = {0.06f, 0.1f, reach * 0.86f, reach};
    const int rings = 4;
    // Starts at 1 because the ring for t = 0 is already the last of the four listed above;
    // repeating it would add a piece of zero length.
    for (int i = 1; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        s.path.push_back({0, lerp(shoulder + 0.005f, hemHeight, t), 0.0f});
        s.radii.push_back(reach + flare * t);
    }
    s.squash = {1.0f, 0.74f};
    s.sides = 20;
    s.capStart = false;
    s.capEnd = false;
    mesh_.sweep(part, s, [shoulder, hemHeight](Vertex& v, Vec2) {
        // Below the shoulder joint, the farther out the more it follows the arm.
        const float w = 0.8f * smoothstep(0.06f, 0.16f, std::fabs(v.position.x)) *
                        smoothstep(shoulder, lerp(shoulder, hemHeight, 0.5f), v.position.y);
        // The arm's share reaches 0.8 for vertices at least 0.16 out and halfway down to the hem,
        // so the chest always keeps 0.2 and the cape is never pulled entirely along with an arm.
        v.bones[0] = CHEST;
        v.weights[0] = 1.0f - w;
        if (w > 0.0f) {
            v.bones[1] = v.position.x > 0.0f ? ARM_L : ARM_R;
            v.weights[1] = w;
        }
    });
}

BodyKit::BodyKit(MeshBuilder& mesh, const Skeleton& skeleton, const Proportions& proportions, TextureSlots textures)
    : mesh_(mesh), skeleton_(skeleton), proportions_(proportions), textures_(textures)
{
    // Stores joint positions in the skeleton's own bone order, so a bone number is also an index
    // into bind_.
    for (const Mat4& m : skeleton_.bindWorld()) bind_.push_back(m.translationPart());
}

// The shared centre for the head, hair and hood. It sits 0.85 of the radius above the head joint,
// while the head ball reaches 1.04 down, so the ball dips 0.19 of a radius below the joint and
// overlaps the neck.
Vec3 BodyKit::headCentre() const
{
    const float r = proportions_.headRadius;
    return at(HEAD) + Vec3{0, r * 0.85f, -0.005f};
}

void BodyKit::head(const FaceStyle& style)
{
    const float r = proportions_.headRadius;
    const int part = mesh_.addPart(textures_.face, {150, 110}, facePaint(style));
    mesh_.ellipsoid(part, headCentre(), {r, r * 1.04f, r * 0.98f}, 18, 12, rigid(HEAD));
}

// A slightly larger ball around the head, moved up and back. The filter keeps directions outside
// the face opening and above -40 degrees, which frees the face and the nape. `bulk` scales the
// hair without touching the head.
void BodyKit::hairCap(const FaceStyle& style, float bulk)
{
    const float r = proportions_.headRadius * bulk;
    const int part = mesh_.addPart(textures_.face, {120, 70}, hairPaint());
    const Vec3 centre = headCentre() + Vec3{0, 0.012f, 0.01f};
    mesh_.ellipsoid(part, centre, {r * 1.02f, r * 1.04f, r * 1.04f}, 18, 10, rigid(HEAD), [style](Vec3 d) {
        const float y = std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))) * 180.0f / PI;
        return !inFaceOpening(d, style) && y > -40.0f;
    });
}

// `path` and `radii` go together point by point, so they need the same length.
void BodyKit::hairLock(const std::vector<Vec3>& path, const std::vector<float>& radii, Vec2 squash, const SkinFn& skin)
{
    const int part = mesh_.addPart(textures_.face, {48, 80}, hairPaint());
    Sweep s;
    s.path = path;
    s.radii = radii;
    s.squash = squash;
    s.sides = 8;
    s.front = {0, 0, -1};
    mesh_.sweep(part, s, skin);
}

// Both ends are pushed past the visible joints, into the top of the torso and the bottom of the
// head, so no gap opens when the head tilts.
void BodyKit::neck()
{
    const int part = mesh_.addPart(textures_.body, {24, 24}, skinPaint());
    Sweep s;
    s.path = {at(CHEST) + Vec3{0, 0.1f, 0.005f}, at(HEAD) + Vec3{0, 0.04f, 0.005f}};
    s.radii = {0.034f, 0.03f};
    s.sides = 8;
    mesh_.sweep(part, s, blendAlong(CHEST, HEAD, 0.3f, 1.0f));
}

void BodyKit::torso(const PaintFn& paint, float chest, float waist)
{
    const float hip = at(HIPS).y, c = at(CHEST).y;
    const int part = mesh_.addPart(textures_.body, {150, 80}, paint);
    Sweep s;
    s.path = {{0, hip - 0.07f, 0.0f}, {0, hip + 0.05f, 0.0f}, {0, c - 0.02f, -0.005f},
              {0, c + 0.08f, 0.0f},   {0, c + 0.135f, 0.01f}, {0, c + 0.16f, 0.01f}};
    s.radii = {waist * 1.12f, waist, chest, chest * 1.02f, chest * 0.7f, 0.04f};
    s.squash = {1.0f, 0.74f};
    s.sides = 14;
    s.capStart = false;
    // Everything below the hip joint follows HIPS and everything above c + 0.02 follows CHEST, so
    // the bending is confined to the waist and the shoulder area stays rigid.
    mesh_.sweep(part, s, byHeight({{hip, HIPS}, {at(SPINE).y + 0.03f, SPINE}, {c + 0.02f, CHEST}}));
}

// `length` is measured down from 0.04 above the hip joint, unlike longRobe(), which takes a hem
// height. The radius exponent of 0.8 makes the flare start early.
void BodyKit::skirt(const PaintFn& paint, float length, float hemRadius, int sides)
{
    const float top = at(HIPS).y + 0.04f;
    const int part = mesh_.addPart(textures_.body, {180, 90}, paint);
    Sweep s;
    const int rings = 6;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        s.path.push_back({0, top - length * t, 0.015f * t});
        // Rounded over the hips, then flaring to the hem.
        s.radii.push_back(lerp(0.112f, hemRadius, std::pow(t, 0.8f)) + 0.02f * std::sin(t * PI));
    }
    s.squash = {1.0f, 0.86f};
    s.sides = sides;
    s.capStart = false;
    s.capEnd = false;
    mesh_.sweep(part, s, [](Vertex& v, Vec2 param) {
        // The hem moves with the thigh on its side, a little.
        const float t = smoothstep(0.15f, 1.0f, param.y);
        const float sideness = clamp01(std::fabs(v.position.x) / 0.09f);
        // The thigh gets at most half the weight, at the sides of the hem. At param.y = 0.575 and
        // |x| = 0.045 both factors are 0.5, which gives w = 0.125.
        const float w = 0.5f * t * sideness;
        v.bones[0] = HIPS;
        v.weights[0] = 1.0f - w;
        if (w > 0.0f) {
            v.bones[1] = v.position.x > 0.0f ? THIGH_L : THIGH_R;
            v.weights[1] = w;
        }
    });
}

void BodyKit::arm(int side, const PaintFn& sleeve, float sleeveOnForearm, float sleeveBulk)
{
    const bool left = side > 0;
    const int upperBone = left ? ARM_L : ARM_R, foreBone = left ? FOREARM_L : FOREARM_R, handBone = left ? HAND_L : HAND_R;
    const Vec3 shoulder = at(upperBone), elbow = at(foreBone), wrist = at(handBone);
    const int upper = mesh_.addPart(textures_.body, {40, 40}, sleeve);
    mesh_.ellipsoid(upper, shoulder + Vec3{0, -0.005f, 0}, Vec3{0.052f, 0.05f, 0.05f} * sleeveBulk, 10, 6, rigid(upperBone));
    Sweep s;
    s.path = {shoulder, elbow + Vec3{0, -0.02f, 0}};
    s.radii = {0.042f * sleeveBulk, 0.036f * sleeveBulk};
    s.sides = 9;
    s.capStart = false;
    mesh_.sweep(upper, s, rigid(upperBone));

    const PaintFn skin = skinPaint();
    const int fore = mesh_.addPart(textures_.body, {40, 40}, [sleeve, skin, sleeveOnForearm](const Palette& p, const PaintPoint& at) {
        // `sleeveOnForearm` is a fraction of the forearm measured from the elbow: 1 clothes it to
        // the wrist, and 0.5 leaves the lower half as skin.
        return at.param.y <= sleeveOnForearm ? sleeve(p, at) : skin(p, at);
    });
    Sweep f;
    f.path = {elbow + Vec3{0, 0.015f, 0}, wrist};
    f.radii = {0.035f, 0.027f};
    f.sides = 9;
    mesh_.sweep(fore, f, rigid(foreBone));

    const int hand = mesh_.addPart(textures_.body, {24, 24}, skin);
    mesh_.ellipsoid(hand, wrist + Vec3{0, -0.042f, -0.004f}, {0.026f, 0.047f, 0.036f}, 8, 6, rigid(handBone));
}

void BodyKit::wideCuff(int side, const PaintFn& paint, float mouth)
{
    const bool left = side > 0;
    const int foreBone = left ? FOREARM_L : FOREARM_R;
    const Vec3 elbow = at(foreBone), wrist = at(left ? HAND_L : HAND_R);
    const int part = mesh_.addPart(textures_.body, {60, 40}, paint);
    Sweep s;
    s.path = {elbow + Vec3{0, 0.02f, 0}, mix(elbow, wrist, 0.5f), wrist + Vec3{0, 0.01f, 0.01f}};
    // The middle ring takes 0.4 of `mouth` on top of a fixed 0.062, so a mouth of 0.12 gives 0.11
    // halfway.
    s.radii = {0.05f, 0.062f + mouth * 0.4f, mouth};
    s.sides = 12;
    s.capStart = false;
    s.capEnd = false;
    mesh_.sweep(part, s, rigid(foreBone));
}

// The thigh ends 0.02 below the knee and the shin starts 0.02 above it, the same overlap as at the
// elbow, because each piece follows a single bone.
void BodyKit::leg(int side, const PaintFn& legwear, const PaintFn& shoe)
{
    const bool left = side > 0;
    const int thighBone = left ? THIGH_L : THIGH_R, shinBone = left ? SHIN_L : SHIN_R, footBone = left ? FOOT_L : FOOT_R;
    const Vec3 hip = at(thighBone), knee = at(shinBone), ankle = at(footBone);
    const int part = mesh_.addPart(textures_.body, {36, 50}, legwear);
    Sweep t;
    t.path = {hip + Vec3{0, 0.03f, 0}, knee + Vec3{0, -0.02f, 0}};
    t.radii = {0.062f, 0.044f};
    t.sides = 9;
    t.capStart = false;
    mesh_.sweep(part, t, rigid(thighBone));
    Sweep s;
    s.path = {knee + Vec3{0, 0.02f, 0}, mix(knee, ankle, 0.35f) + Vec3{0, 0, 0.008f}, ankle + Vec3{0, 0.01f, 0}};
    s.radii = {0.042f, 0.04f, 0.027f};
    s.sides = 9;
    mesh_.sweep(part, s, rigid(shinBone));
    // Only the ankle's x and z place the foot. Its centre height equals its vertical radius,
    // 0.034, so the lowest point touches y = 0 whatever the ankle's height.
    const int foot = mesh_.addPart(textures_.body, {30, 24}, shoe);
    // The sole rests on the ground.
    mesh_.ellipsoid(foot, {ankle.x, 0.034f, ankle.z - 0.035f}, {0.038f, 0.034f, 0.075f}, 10, 6, rigid(footBone));
}

void BodyKit::bootShaft(int side, const PaintFn& paint, float top, float topRadius, const PaintFn& fold)
{
    const bool left = side > 0;
    const int shinBone = left ? SHIN_L : SHIN_R;
    const Vec3 knee = at(shinBone), ankle = at(left ? FOOT_L : FOOT_R);
    // `top` is an absolute height turned into a fraction of the shin and clamped between ankle and
    // knee. With the ankle at 0.08, the knee at 0.48 and top = 0.28, reach is 0.5 and the middle
    // ring sits at 0.225 of the shin.
    const float reach = clamp01((top - ankle.y) / (knee.y - ankle.y));
    const Vec3 rim = mix(ankle, knee, reach) + Vec3{0, 0, 0.004f};
    const int part = mesh_.addPart(textures_.body, {40, 50}, paint);
    Sweep s;
    s.path = {ankle + Vec3{0, 0.012f, -0.004f}, mix(ankle, knee, reach * 0.45f) + Vec3{0, 0, 0.008f}, rim};
    s.radii = {0.036f, 0.045f, topRadius};
    s.sides = 10;
    s.capEnd = false;
    mesh_.sweep(part, s, rigid(shinBone));
    // An empty `fold` means a boot without a turned-down band.
    if (!fold) return;
    const int band = mesh_.addPart(textures_.body, {40, 16}, fold);
    Sweep f;
    f.path = {rim + Vec3{0, -0.018f, 0}, rim + Vec3{0, 0.016f, 0}};
    f.radii = {topRadius + 0.003f, topRadius + 0.007f};
    f.sides = 10;
    f.capStart = false;
    f.capEnd = false;
    mesh_.sweep(band, f, rigid(shinBone));
}

// `from` and `to` are fractions from the elbow (0) to the wrist (1). The bare forearm narrows from
// 0.035 to 0.027, so a radius below that would sink into the arm.
void BodyKit::forearmBand(int side, const PaintFn& paint, float from, float to, float radius)
{
    const bool left = side > 0;
    const int foreBone = left ? FOREARM_L : FOREARM_R;
    const Vec3 elbow = at(foreBone), wrist = at(left ? HAND_L : HAND_R);
    const int part = mesh_.addPart(textures_.body, {40, 16}, paint);
    Sweep s;
    s.path = {mix(elbow, wrist, from), mix(elbow, wrist, (from + to) * 0.5f), mix(elbow, wrist, to)};
    s.radii = {radius * 0.94f, radius, radius * 0.97f};
    s.sides = 10;
    s.capStart = false;
    s.capEnd = false;
    mesh_.sweep(part, s, rigid(foreBone));
}

void BodyKit::collar(const PaintFn& paint, float bottom, float top, float height, float roll)
{
    const Vec3 base = at(CHEST) + Vec3{0, 0.115f, 0.008f};
    const int part = mesh_.addPart(textures_.body, {90, 24}, paint);
    Sweep s;
    s.path = {base, base + Vec3{0, height * 0.5f, 0.003f}, base + Vec3{0, height, 0.006f}};
    // `roll` bulges the middle ring beyond the average of the two ends: 0.06, 0.05 and a roll of
    // 0.01 give 0.065.
    s.radii = {bottom, (bottom + top) * 0.5f + roll, top};
    s.squash = {1.0f, 0.86f};
    s.sides = 14;
    s.capStart = false;
    s.capEnd = false;
    mesh_.sweep(part, s, blendAlong(CHEST, NECK, 0.3f, 1.0f));
}

// Hangs flat panels around the waist and leaves `opening` degrees free at the front. An opening of
// 60 with 6 panels starts at 30 degrees with a span of 50 each, so the last panel ends at 330.
void BodyKit::openSkirt(const PaintFn& paint, float length, float waistRadius, float hemRadius, float opening,
                        int panels)
{
    const float top = at(HIPS).y + 0.04f, hem = top - length;
    // A point of the tails' rim at an angle from the front (toward +x).
    const auto rim = [&](float degrees, float y, float radius, float back) {
        const float a = radians(degrees);
        return Vec3{std::sin(a) * radius, y, -std::cos(a) * radius * 0.86f + back};
    };
    const SkinFn skin = [](Vertex& v, Vec2 param) {
        // The lower part swings with the thigh on its side, the front edges most.
        const float t = smoothstep(0.1f, 1.0f, param.y);
        const float sideness = clamp01(std::fabs(v.position.x) / 0.1f);
        const float front = clamp01(-v.position.z / 0.12f);
        // At full drop and full sideways distance the thigh's share is 0.35 at the sides and back,
        // rising to 0.8 where the cloth lies 0.12 or more in front, so a raised knee pushes the
        // front edges most.
        const float w = t * sideness * (0.35f + 0.45f * front);
        v.bones[0] = HIPS;
        v.weights[0] = 1.0f - w;
        if (w > 0.0f) {
            v.bones[1] = v.position.x > 0.0f ? THIGH_L : THIGH_R;
            v.weights[1] = w;
        }
    };
    const float from = opening * 0.5f, span = (360.0f - opening) / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i) {
        const float a0 = from + span * static_cast<float>(i), a1 = a0 + span;
        const Vec3 t0 = rim(a0, top, waistRadius, 0.0f), t1 = rim(a1, top, waistRadius, 0.0f);
        const Vec3 b0 = rim(a0, hem, hemRadius, 0.02f), b1 = rim(a1, hem, hemRadius, 0.02f);
        // The panel's own plane: x along its top edge, y up it, z outward.
        const Vec3 x = normalize(t1 - t0);
        const Vec3 down = b0 - t0;
        // Removing the part of `down` that runs along x makes y perpendicular to the top edge,
        // which slab coordinates need; the factor -1 turns it upward.
        const Vec3 y = normalize((down - x * dot(down, x)) * -1.0f);
        const Vec3 z = cross(x, y);
        Mat4 place;
        const auto row = [&place](int r, Vec3 v) {
            place.m[r][0] = v.x;
            place.m[r][1] = v.y;
            place.m[r][2] = v.z;
        };
        row(0, x);
        row(1, y);
        row(2, z);
        row(3, t0);
        // t0 becomes (0, 0), and the hem corners get negative y. Top and hem edges cover the same
        // angles on ellipses of one shape, so they are parallel, the four corners share a plane,
        // and dropping the third coordinate loses nothing.
        const auto flat = [&](Vec3 p) { return Vec2{dot(p - t0, x), dot(p - t0, y)}; };
        const int part = mesh_.addPart(textures_.body, {24, 96}, paint);
        mesh_.slab(part, {flat(t0), flat(t1), flat(b1), flat(b0)}, 0.008f, place, skin);
    }
}

namespace {

// Degrees above the eyes' level where short hair ends, going round from the
// temples past the sides to the nape.
float cropEdge(float around, float sideEdge, float napeEdge)
{
    // Both branches give `sideEdge` at 100 degrees, so the line has no jump there. With a side
    // edge of -10 and a nape edge of -40 it lies at 14 up to 60 degrees, at 2 by 80, and at -40
    // from 165 on.
    const float a = std::fabs(around);
    if (a < 100.0f) return lerp(sideEdge + 24.0f, sideEdge, smoothstep(60.0f, 100.0f, a));
    return lerp(sideEdge, napeEdge, smoothstep(100.0f, 165.0f, a));
}

}  // namespace

// Draws the head for short hair and belongs with hairCrop(): both need the same `sideEdge` and
// `napeEdge`, or the painted hairline and the hair's cut edge part ways.
void BodyKit::croppedHead(const FaceStyle& style, float sideEdge, float napeEdge)
{
    const float r = proportions_.headRadius;
    const PaintFn face = facePaint(style);
    const int part = mesh_.addPart(textures_.face, {150, 110}, [face, style, sideEdge, napeEdge](const Palette& p, const PaintPoint& at) {
        // Texture position becomes angles: param.x = 0.5 is the front, 0 and 1 meet at the back,
        // and param.y = 0.5 is level with the head's centre.
        const float around = (at.param.x - 0.5f) * 360.0f, up = (at.param.y - 0.5f) * 180.0f;
        const bool inFace = std::fabs(around) < style.sideHair && up > -62.0f;
        // A little below the hair's own edge, so the painted line hides its steps.
        if (!inFace && up < cropEdge(around, sideEdge, napeEdge) - 9.0f) return p.skin;
        return face(p, at);
    });
    mesh_.ellipsoid(part, headCentre(), {r, r * 1.04f, r * 0.98f}, 18, 12, rigid(HEAD));
}

void BodyKit::hairCrop(const FaceStyle& style, float bulk, float sideEdge, float napeEdge)
{
    const float r = proportions_.headRadius * bulk;
    const int part = mesh_.addPart(textures_.face, {120, 70}, hairPaint());
    const Vec3 centre = headCentre() + Vec3{0, 0.006f, 0.006f};
    // The 28 by 18 grid is finer than the 18 by 10 of hairCap(), which keeps the steps along the
    // cropped edge small.
    mesh_.ellipsoid(part, centre, {r * 1.02f, r * 1.04f, r * 1.04f}, 28, 18, rigid(HEAD), [=](Vec3 d) {
        const float around = std::atan2(d.x, -d.z) * 180.0f / PI;
        const float up = std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))) * 180.0f / PI;
        return !inFaceOpening(d, style) && up > cropEdge(around, sideEdge, napeEdge);
    });
}

// Gives a point near the head's surface for placing things on it, with angles in degrees. `lift`
// multiplies the radius: around = 90, up = 0 and lift = 1.1 lands 1.1 radii toward +x from the
// centre. It works on a true sphere, so at lift = 1 the top lies just under the head's crown,
// which is stretched to 1.04.
Vec3 BodyKit::onHead(float around, float up, float lift) const
{
    const float a = radians(around), e = radians(up), r = proportions_.headRadius * lift;
    return headCentre() + Vec3{std::sin(a) * std::cos(e), std::sin(e), -std::cos(a) * std::cos(e)} * r;
}

}  // namespace material
