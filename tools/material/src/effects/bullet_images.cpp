/*
 * Draws the glowing picture for each bullet look on a fresh canvas, by layering soft shapes and
 * spots of light. bulletImage picks the painter, and the painters keep no state between calls.
 * Most work on a 128 by 128 canvas around CENTRE; the light column and the seed pod have narrower
 * canvases and middles of their own. Angles given to polar are degrees clockwise from the top,
 * while the ellipse helpers take radians.
 */
#include "effects/bullet_images.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/glow_canvas.h"
#include "image/paint.h"

namespace material {

namespace {

const Vec2 CENTRE{64, 64};

// A point of an upright ellipse, `a` radians clockwise from its top.
Vec2 onEllipse(Vec2 c, Vec2 radii, float a) { return c + Vec2{radii.x * std::sin(a), -radii.y * std::cos(a)}; }

// An ellipse turned by `turn` radians as a polygon: its distance is exact
// near the edge, so a line along the edge keeps its width.
Shape ellipsePolygon(Vec2 c, Vec2 radii, float turn, int corners)
{
    std::vector<Vec2> points;
    const float ct = std::cos(turn), st = std::sin(turn);
    for (int i = 0; i < corners; ++i) {
        const Vec2 q = onEllipse({}, radii, 2.0f * PI * static_cast<float>(i) / static_cast<float>(corners));
        // With y pointing down, a positive turn is clockwise in the picture, and a negative one
        // lifts the right end.
        points.push_back(c + Vec2{q.x * ct - q.y * st, q.x * st + q.y * ct});
    }
    return polygon(std::move(points));
}

Image lozengeBolt()
{
    Image img = glowCanvas(128, 128);
    // Three diamonds share the middle (64, 64), with half-heights of 46, 56 and 32, so the bronze
    // outline stands clear of the teal body and the bright core sits inside it.
    glow(img, polygon({{64, 18}, {81, 64}, {64, 110}, {47, 64}}), rgb(0x10B0A0, 0.9f), 4.0f);
    glow(img, outline(polygon({{64, 8}, {87, 64}, {64, 120}, {41, 64}}), 1.6f), rgb(0xD08030), 2.5f);
    glow(img, polygon({{64, 32}, {75, 64}, {64, 96}, {53, 64}}), rgb(0x20F0C8), 3.0f);
    return img;
}

// Four long bronze rays and four short teal ones; the homing bullet rolls
// its planes, so the spark turns as it flies.
Image sparkHead()
{
    Image img = glowCanvas(128, 128);
    addSpot(img, CENTRE, 34.0f, rgb(0xB06820, 0.25f));
    for (int k = 0; k < 4; ++k) {
        const float a = 90.0f * static_cast<float>(k);
        // Each ray is a kite whose inner corner, 7 pixels out, lies under the central disc of
        // radius 11, so no gap shows between ray and disc. For k = 0 the tip is at (64, 14).
        glow(img, polygon({polar(CENTRE, a - 14.0f, 12.0f), polar(CENTRE, a, 50.0f), polar(CENTRE, a + 14.0f, 12.0f), polar(CENTRE, a, 7.0f)}),
             rgb(0xF0A850, 0.8f), 2.0f);
        // The teal rays sit halfway between the bronze ones, at 45 degrees and every quarter turn
        // on, and reach 30 pixels instead of 50.
        glow(img, polygon({polar(CENTRE, a + 31.0f, 10.0f), polar(CENTRE, a + 45.0f, 30.0f), polar(CENTRE, a + 59.0f, 10.0f), polar(CENTRE, a + 45.0f, 6.0f)}),
             rgb(0x30E0D0, 0.8f), 2.0f);
    }
    glow(img, circle(CENTRE, 11.0f), rgb(0x18E8C8), 5.0f);
    return img;
}

Image sparkAfterglow()
{
    Image img = glowCanvas(128, 128);
    addSpot(img, CENTRE, 28.0f, rgb(0x20A8A0, 0.9f));
    addSpot(img, CENTRE, 13.0f, rgb(0xE0A050, 0.5f));
    for (int k = 0; k < 4; ++k) {
        // The faint streaks lie on the same diagonals as the teal rays of sparkHead.
        const float a = 45.0f + 90.0f * static_cast<float>(k);
        glow(img, capsule(polar(CENTRE, a, 8.0f), polar(CENTRE, a, 34.0f), 1.0f), rgb(0x40D8C8, 0.35f), 3.0f);
    }
    return img;
}

Image lightColumn()
{
    Image img = glowCanvas(32, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 32; ++x) {
            // Measured at pixel centres, this runs from about -0.97 to 0.97 and is symmetric, so
            // the two middle columns are equally bright.
            const float across = (static_cast<float>(x) + 0.5f - 16.0f) / 16.0f;
            const float along = (static_cast<float>(y) + 0.5f) / 128.0f;
            // Bright in the middle of its length, with a slow shimmer along it.
            const float fade = std::sin(PI * along) * (0.94f + 0.06f * std::sin(static_cast<float>(y) * 0.2f));
            // The core falls to 37% at a quarter of the half-width, 4 pixels out. The halo is much
            // wider but is down to about 6% at the side edges, so the column shows no hard border.
            const float core = std::exp(-across * across * 16.0f), halo = std::exp(-across * across * 3.0f);
            img.addLight(x, y, rgb(0x20C8B8), halo * fade * 0.85f);
            img.addLight(x, y, rgb(0x30FFD8), core * fade);
            // Two thin bronze lines, one on each side, peak at 0.62 of the half-width, about 10
            // pixels from the middle.
            img.addLight(x, y, rgb(0xD08C40), std::exp(-std::pow((std::fabs(across) - 0.62f) * 9.0f, 2.0f)) * fade * 0.35f);
        }
    return img;
}

Image pinwheel()
{
    Image img = glowCanvas(128, 128);
    for (int k = 0; k < 4; ++k) {
        const float a0 = 90.0f * static_cast<float>(k);
        std::vector<Vec2> blade;
        for (int i = 0; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10.0f;
            // The leading edge swings 50 degrees clockwise while the radius grows from 10 to 46,
            // which gives the blade its curve.
            blade.push_back(polar(CENTRE, a0 + 50.0f * t, 10.0f + 36.0f * t));
        }
        // The trailing edge is walked back from tip to root, so that the polygon closes without
        // crossing itself. It lags the leading edge by 48 degrees at the root and 8 at the tip:
        // the blade for k = 0 ends between 42 and 50 degrees.
        for (int i = 10; i >= 0; --i) {
            const float t = static_cast<float>(i) / 10.0f;
            blade.push_back(polar(CENTRE, a0 + 50.0f * t - (40.0f * (1.0f - t) + 8.0f), 10.0f + 36.0f * t));
        }
        const Shape shape = polygon(std::move(blade));
        glow(img, shape, rgb(0xE0581C, 0.9f), 4.0f);
        glow(img, outline(shape, 0.8f), rgb(0xFFB060, 0.8f), 1.5f);
    }
    glow(img, ring(CENTRE, 13.0f, 1.5f), rgb(0xF0D8A0, 0.6f), 2.0f);
    glow(img, circle(CENTRE, 10.0f), rgb(0xFFA030), 4.0f);
    return img;
}

Image emberOrb()
{
    Image img = glowCanvas(128, 128);
    glow(img, circle(CENTRE, 22.0f), rgb(0xD04810, 0.8f), 11.0f);
    addSpot(img, CENTRE, 20.0f, rgb(0xFF8020));
    addSpot(img, CENTRE, 9.0f, rgb(0xFFC040, 0.8f));
    // Flecks round it show the spin the ring bullets are drawn with.
    for (int k = 0; k < 6; ++k) {
        // Uneven angles, distances and sizes keep the pattern from matching itself before a full
        // turn. The angles are 0, 72, 120, 192, 240 and 312; the distances repeat 33, 37, 41.
        const float a = 60.0f * static_cast<float>(k) + 12.0f * static_cast<float>(k % 2);
        addSpot(img, polar(CENTRE, a, 33.0f + 4.0f * static_cast<float>(k % 3)), 2.5f + 0.6f * static_cast<float>(k % 3),
                rgb(0xFFA040));
    }
    return img;
}

// A feather's vane on one long shaft, the nib ahead and the bare quill
// behind.
Image quillDart()
{
    Image img = glowCanvas(128, 128);
    glow(img, polygon({{64, 20}, {72, 30}, {76, 46}, {74, 70}, {68, 90}, {64, 96}, {58, 84}, {55, 60}, {57, 36}}),
         rgb(0xB07818, 0.75f), 3.0f);
    // The barbs slant back from the shaft.
    for (int i = 0; i < 6; ++i) {
        const float y = 40.0f + 10.0f * static_cast<float>(i);
        // The barbs shorten towards the quill as the vane narrows: on this side they reach 11
        // pixels from the shaft at first and 5 at the last, on the other side 7 and 4.
        glow(img, capsule({64, y}, {75.0f - 1.2f * static_cast<float>(i), y - 9.0f}, 0.8f), rgb(0xFFD060, 0.8f), 1.2f);
        glow(img, capsule({64, y}, {57.0f + 0.6f * static_cast<float>(i), y - 8.0f}, 0.8f), rgb(0xFFD060, 0.8f), 1.2f);
    }
    // The shaft runs to 114, past the vane's end at 96, and that last stretch is the bare quill.
    glow(img, capsule({64, 16}, {64, 114}, 1.8f), rgb(0xFFD040), 2.0f);
    glow(img, polygon({{64, 4}, {69, 16}, {64, 24}, {59, 16}}), rgb(0xFFD858), 3.0f);
    addSpot(img, {64, 60}, 12.0f, rgb(0xFFC040, 0.8f));
    return img;
}

// The ring passes behind the sphere above its middle and before it below.
Image ringedSphere()
{
    Image img = glowCanvas(128, 128);
    const float radius = 25.0f;
    glow(img, circle(CENTRE, radius), rgb(0x7030B8), 8.0f);
    addSpot(img, CENTRE, 22.0f, rgb(0xA050FF));
    addSpot(img, CENTRE - Vec2{8, 9}, 5.0f, rgb(0xC890FF, 0.5f));
    const float turn = -0.3f;
    const Vec2 across{std::cos(turn), std::sin(turn)};
    // A distance function, negative inside: the larger of two distances is the overlap of a disc 3
    // pixels wider than the sphere and the half-plane above the ring's long axis. Straight above
    // the middle, d = (0, -14) gives about -13.4, so the ring is cut there; (0, 14) gives +13.4
    // and the ring stays in front.
    const Shape hidden{[=](Vec2 p) {
                           const Vec2 d = p - CENTRE;
                           return std::max(length(d) - radius - 3.0f, across.x * d.y - across.y * d.x);
                       },
                       CENTRE - Vec2{radius, radius}, CENTRE + Vec2{radius, radius}};
    // The ellipse must use the same turn as `across`, or the cut would not meet the ring at its
    // two ends.
    glow(img, subtract(outline(ellipsePolygon(CENTRE, {50, 14}, turn, 72), 2.0f), hidden), rgb(0xF0C050), 3.0f);
    return img;
}

Image thornDart()
{
    Image img = glowCanvas(128, 128);
    const Shape thorn = polygon({{66, 8}, {71, 40}, {75, 78}, {76, 110}, {64, 118}, {52, 110}, {55, 78}, {61, 40}});
    glow(img, thorn, rgb(0x8040E0, 0.9f), 5.0f);
    // The side thorns start just inside the body's edge, so they join it without a gap, and sit at
    // different heights, which makes the outline uneven.
    glow(img, polygon({{55, 80}, {42, 66}, {57, 70}}), rgb(0x8040E0, 0.9f), 3.0f);
    glow(img, polygon({{75, 96}, {88, 84}, {74, 86}}), rgb(0x8040E0, 0.9f), 3.0f);
    glow(img, polygon({{66, 22}, {69, 50}, {71, 84}, {64, 104}, {57, 84}, {60, 50}}), rgb(0xA050FF), 2.0f);
    addSpot(img, {64, 108}, 6.0f, rgb(0xE8B060, 0.6f));
    return img;
}

Image seedPod()
{
    Image img = glowCanvas(64, 128);
    const Vec2 c{32, 64};
    const Vec2 radii{15, 30};
    glow(img, ellipsePolygon(c, radii, 0.0f, 48), rgb(0xB88A40, 0.8f), 4.0f);
    glow(img, outline(ellipsePolygon(c, {8, 29}, 0.0f, 72), 0.9f), rgb(0x9060E0, 0.7f), 1.5f);
    // Spikes standing out from the shell along its normal.
    for (int i = 0; i < 14; ++i) {
        // The half step keeps spikes off the exact top and bottom; i = 3 points straight to the
        // right.
        const float a = 2.0f * PI * (static_cast<float>(i) + 0.5f) / 14.0f;
        const Vec2 base = onEllipse(c, radii, a);
        // The ellipse's normal, found by dividing by the radii; on a shell this narrow it differs
        // from the direction out of the centre. For i = 3 the base is (47, 64) and the tip (58,
        // 64), which leaves 6 pixels of canvas for the glow.
        Vec2 n{std::sin(a) / radii.x, -std::cos(a) / radii.y};
        n = n * (1.0f / length(n));
        const Vec2 side{-n.y * 3.0f, n.x * 3.0f};
        const Vec2 tip = base + n * 11.0f;
        glow(img, polygon({base - side, tip, base + side}), rgb(0x9A58F0), 2.5f);
        addSpot(img, tip, 1.5f, rgb(0xB878FF));
    }
    addSpot(img, c, 7.0f, rgb(0xFFB040, 0.85f));
    return img;
}

}  // namespace

Image bulletImage(BulletLook look)
{
    switch (look) {
    case BulletLook::LOZENGE_BOLT: return lozengeBolt();
    case BulletLook::SPARK_HEAD: return sparkHead();
    case BulletLook::SPARK_AFTERGLOW: return sparkAfterglow();
    case BulletLook::LIGHT_COLUMN: return lightColumn();
    case BulletLook::PINWHEEL: return pinwheel();
    case BulletLook::EMBER_ORB: return emberOrb();
    case BulletLook::QUILL_DART: return quillDart();
    case BulletLook::RINGED_SPHERE: return ringedSphere();
    case BulletLook::THORN_DART: return thornDart();
    // Any look without a case of its own gets the seed pod, so a new look needs a case here to
    // have its own picture.
    default: return seedPod();
    }
}

}  // namespace material
