/*
 * Paints the picture for each bullet look by layering coloured light on a black canvas, mostly a
 * wide tinted glow first and a smaller, paler core over it. bulletImage picks the recipe and
 * returns a new image; looks with a similar build share orb, and some add a star or ring to it.
 */
#include "effects/bullet_images.h"

#include <cmath>

#include "effects/glow_canvas.h"
#include "image/paint.h"

namespace material {

namespace {

// The middle of a 128x128 canvas; the narrower pillar and ice mine work out their own.
const Vec2 CENTRE{64, 64};

Image orb(Color rim, Color core, float radius)
{
    Image img = glowCanvas(128, 128);
    // Three layers shrink toward the middle: for radius 26 the coloured spot gets 23.4 and the
    // white one 10.4, so the centre burns out to white.
    glow(img, circle(CENTRE, radius), shade(rim, 0.8f), radius * 0.5f);
    addSpot(img, CENTRE, radius * 0.9f, core);
    addSpot(img, CENTRE, radius * 0.4f, rgb(0xFFFFFF));
    return img;
}

Image amulet()
{
    Image img = glowCanvas(128, 128);
    glow(img, box(CENTRE, {20, 34}, 3.0f), rgb(0xFF2030, 0.9f), 6.0f);
    // The paper is filled rather than lit, since the dark red strokes laid on it next could not
    // show if light were only added.
    fill(img, box(CENTRE, {16, 30}, 2.0f), rgb(0xFFF8F0));
    // Brush strokes of a charm written on it.
    for (int i = 0; i < 4; ++i) {
        const float y = 42.0f + 12.0f * static_cast<float>(i);
        fill(img, capsule({56.0f, y}, {72.0f, y + 3.0f}, 1.6f), rgb(0xC01020));
    }
    fill(img, capsule({64.0f, 38.0f}, {64.0f, 90.0f}, 1.4f), rgb(0xC01020));
    return img;
}

Image pillar()
{
    Image img = glowCanvas(32, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 32; ++x) {
            // Pixel centres map to -1 to 1 across the column. At the outermost pixel, about 0.97,
            // the halo is down to some 6 percent and the core to almost nothing, so the sides show
            // no hard cut.
            const float across = (static_cast<float>(x) + 0.5f - 16.0f) / 16.0f;
            const float along = (static_cast<float>(y) + 0.5f) / 128.0f;
            // Near zero at both ends and 1 at mid-height.
            const float fade = std::sin(PI * along);
            const float core = std::exp(-across * across * 18.0f), halo = std::exp(-across * across * 3.0f);
            img.addLight(x, y, rgb(0xFFC040), halo * fade * 0.8f);
            img.addLight(x, y, rgb(0xFFFFFF), core * fade);
        }
    return img;
}

Image needle()
{
    Image img = glowCanvas(128, 128);
    const Shape diamond = polygon({{64, 14}, {74, 64}, {64, 114}, {54, 64}});
    glow(img, diamond, rgb(0x3070FF, 0.9f), 6.0f);
    glow(img, polygon({{64, 24}, {69, 64}, {64, 104}, {59, 64}}), rgb(0xFFFFFF), 1.5f);
    return img;
}

Image iceShard()
{
    Image img = glowCanvas(128, 128);
    // The widest point is at y = 50, above the middle of the 8 to 120 span, so the lower tip is
    // the longer one.
    glow(img, polygon({{64, 8}, {76, 50}, {64, 120}, {52, 50}}), rgb(0x40C8FF, 0.85f), 5.0f);
    glow(img, polygon({{64, 16}, {70, 50}, {64, 108}, {58, 50}}), rgb(0xE0FAFF), 1.2f);
    return img;
}

Image iceMine()
{
    Image img = glowCanvas(64, 128);
    const Vec2 c{32, 64};
    // Each capsule runs both ways through the centre, so three angles give six arms. The slanted
    // ones reach 26 * 0.87, about 22.5 pixels sideways, and fit the 64-pixel width.
    for (float a : {0.0f, 60.0f, 120.0f}) {
        const float r = radians(a);
        const Vec2 d{std::sin(r), -std::cos(r)};
        glow(img, capsule(c - d * 26.0f, c + d * 26.0f, 2.0f), rgb(0x50D0FF, 0.8f), 3.0f);
    }
    glow(img, polygon({{32, 10}, {44, 64}, {32, 118}, {20, 64}}), rgb(0x80E8FF, 0.7f), 4.0f);
    addSpot(img, c, 8.0f, rgb(0xFFFFFF));
    return img;
}

}  // namespace

Image bulletImage(BulletLook look)
{
    switch (look) {
    case BulletLook::AMULET: return amulet();
    case BulletLook::HOMING_HEAD: return orb(rgb(0xFF30A0), rgb(0xFF80D0), 26.0f);
    case BulletLook::HOMING_TRAIL: {
        Image img = glowCanvas(128, 128);
        // Same radius as the homing head, but without the rim glow and white centre, so the trail
        // stays dimmer.
        addSpot(img, CENTRE, 26.0f, rgb(0xC02080, 0.8f));
        addSpot(img, CENTRE, 12.0f, rgb(0xFF90D0, 0.6f));
        return img;
    }
    case BulletLook::PILLAR: return pillar();
    case BulletLook::STAR: {
        Image img = glowCanvas(128, 128);
        glow(img, star(CENTRE, 5, 44.0f, 19.0f), rgb(0xFFC020, 0.9f), 5.0f);
        glow(img, star(CENTRE, 5, 30.0f, 13.0f), rgb(0xFFFFC0), 2.0f);
        return img;
    }
    case BulletLook::STAR_ORB: {
        Image img = orb(rgb(0x30FF90), rgb(0xA0FFD0), 24.0f);
        glow(img, star(CENTRE, 4, 40.0f, 3.0f), rgb(0xFFFFFF, 0.8f), 1.5f);
        return img;
    }
    case BulletLook::NEEDLE: return needle();
    case BulletLook::DOLL_ORB: {
        Image img = orb(rgb(0xFF3040), rgb(0xFF9090), 20.0f);
        glow(img, ring(CENTRE, 36.0f, 1.5f), rgb(0xFFFFFF, 0.8f), 3.0f);
        return img;
    }
    case BulletLook::ICE_SHARD: return iceShard();
    // Covers ICE_MINE, and a look added to the enum without its own case would also get this
    // picture.
    default: return iceMine();
    }
}

}  // namespace material
