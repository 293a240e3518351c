/*
 * Paints the ground, mountain, sky and cloud images pixel by pixel from seeded noise and colour
 * gradients. Each public function hands paintAll a callback that turns a pixel position into a
 * colour, using the row as a 0 to 1 height where the picture changes from top to bottom. The noise
 * is fitted to the image width so that it meets itself at the left and right edges. The mountain
 * image also holds the leaf and bark bands, whose limits come from landscape.h and are shared with
 * the trees. The ground alone gets a second pass, which scatters small shapes over the finished
 * pixels.
 */
#include "stage/landscape_textures.h"

#include <cmath>
#include <functional>

#include "core/noise.h"
#include "core/random.h"
#include "image/paint.h"
#include "stage/landscape.h"

namespace material {

namespace {

// Blends along a list of colour stops at positions 0..1.
Color gradient(std::initializer_list<std::pair<float, Color>> stops, float t)
{
    // The stops must be in rising order and there must be at least one, as the first is read
    // before the loop.
    auto prev = *stops.begin();
    for (const auto& stop : stops) {
        if (t <= stop.first) {
            // This holds for the first stop, so a t below the range gets the first colour. It also
            // avoids dividing by zero when two stops share a position.
            if (stop.first <= prev.first) return stop.second;
            // For stops at 0.4 and 0.7, a t of 0.55 gives 0.15 / 0.3, an even mix of the two
            // colours.
            return mix(prev.second, stop.second, (t - prev.first) / (stop.first - prev.first));
        }
        prev = stop;
    }
    return prev.second;
}

// Noise that repeats across an image `width` pixels wide.
float tiling(float x, float y, float cellsAcross, int width, int octaves, std::uint32_t seed)
{
    // Scales pixels to noise cells, and the same cell count is passed on as the repeat. It should
    // be a whole number, since the cast would cut a fraction off and the repeat would no longer
    // match the width. With 8 cells over 256 pixels, a cell is 32 pixels wide.
    const float k = cellsAcross / static_cast<float>(width);
    return fractalNoise(x * k, y * k, octaves, seed, static_cast<int>(cellsAcross));
}

// Colours one leaf pixel for the tree band and for the wooded slopes. The noise is fitted to a
// width of 512, so it suits the mountain image and would not repeat over another width.
Color leaves(Season season, float x, float y)
{
    const float n = tiling(x, y, 32.0f, 512, 3, 501u);
    // Dividing by 3 before the cast gives each 3 by 3 pixel block one brightness, which reads as
    // separate leaves.
    const float fleck = hashUnit(static_cast<int>(x / 3.0f), static_cast<int>(y / 3.0f), 503u);
    switch (season) {
    case Season::SUMMER: return shade(mix(rgb(0x2E6E26), rgb(0x6AB23C), n), 0.8f + 0.3f * fleck);
    case Season::AUTUMN:
        return shade(gradient({{0.0f, rgb(0x9A1E10)}, {0.4f, rgb(0xD83A18)}, {0.7f, rgb(0xF07A20)}, {1.0f, rgb(0xF8C040)}}, n),
                     0.8f + 0.3f * fleck);
    default: {
        const Color pine = shade(mix(rgb(0x1E3A2A), rgb(0x2E5A3A), n), 0.85f + 0.2f * fleck);
        // A second noise decides where snow lies: above 0.58 it hides the pine colour completely,
        // with no blending at the edge.
        return tiling(x, y, 48.0f, 512, 2, 507u) > 0.58f ? rgb(0xF0F4FA) : pine;
    }
    }
}

}  // namespace

Image groundTexture(Season season)
{
    Image img(256, 256);
    paintAll(img, [season](Vec2 p) {
        const float n = tiling(p.x, p.y, 8.0f, 256, 4, 601u);
        // x is multiplied by 4 and the width given as 1024, so the noise still completes its 32
        // cells over 256 pixels. A cell is then 8 pixels wide but 32 tall, which draws the blades
        // out vertically.
        const float fine = tiling(p.x, p.y, 64.0f, 256, 2, 603u);
        // Blades: fine noise stretched along one direction.
        const float blades = tiling(p.x * 4.0f, p.y, 32.0f, 1024, 1, 611u);
        switch (season) {
        case Season::SUMMER: return shade(mix(rgb(0x4A8A2A), rgb(0x7AB83E), n), 0.82f + 0.14f * fine + 0.12f * blades);
        case Season::AUTUMN: return shade(mix(rgb(0x4A2E1A), rgb(0x6A4426), n), 0.8f + 0.3f * fine);
        default: return shade(mix(rgb(0xC8D4E4), rgb(0xF4F8FC), n), 0.92f + 0.1f * fine);
        }
    });
    // Small things scattered over the ground, repeated across the edges so
    // the tile has no seam.
    Random random(season == Season::SUMMER ? 613u : (season == Season::AUTUMN ? 617u : 619u));
    // Paints nine copies of a shape, one tile apart, so a part cut off at one edge appears at the
    // opposite one. Position, colour, size and angle are drawn before the call, because drawing
    // them inside would make the copies differ and show the seam.
    const auto wrapped = [&](const std::function<void(Vec2)>& paint, Vec2 at) {
        for (float dy : {-256.0f, 0.0f, 256.0f})
            for (float dx : {-256.0f, 0.0f, 256.0f}) paint(at + Vec2{dx, dy});
    };
    if (season == Season::SUMMER) {
        const Color flowers[3] = {rgb(0xFFFFF4), rgb(0xFFE040), rgb(0xFFA0C8)};
        for (int i = 0; i < 40; ++i) {
            const Vec2 at{random.range(0, 256), random.range(0, 256)};
            const Color c = flowers[random.below(3)];
            wrapped([&](Vec2 q) { fill(img, circle(q, 1.3f), c); }, at);
        }
    } else if (season == Season::AUTUMN) {
        const Color leaves[4] = {rgb(0xB82414), rgb(0xE05A1C), rgb(0xF0A030), rgb(0x8A4A1E)};
        for (int i = 0; i < 420; ++i) {
            const Vec2 at{random.range(0, 256), random.range(0, 256)};
            const Color c = shade(leaves[random.below(4)], random.range(0.8f, 1.1f));
            const float angle = random.range(0.0f, PI);
            const float size = random.range(2.5f, 4.5f);
            wrapped([&](Vec2 q) { fill(img, ellipse(q, {size, size * 0.55f}, angle), c); }, at);
        }
    } else {
        for (int i = 0; i < 60; ++i) {
            const Vec2 at{random.range(0, 256), random.range(0, 256)};
            wrapped([&](Vec2 q) { addSpot(img, q, 0.8f, rgb(0xFFFFFF, 0.8f)); }, at);
        }
    }
    return img;
}

Image mountainTexture(Season season)
{
    Image img(512, 256);
    paintAll(img, [season](Vec2 p) {
        const float v = p.y / 256.0f;
        // Bark is tested before leaves because its rows would pass the leaf test too. Both bands
        // start 0.015, about 4 pixels, above the limit the trees use, so a sample taken at the
        // very edge of a band does not pick up its neighbour's colour.
        if (v >= BARK_BAND[0] - 0.015f) {
            const float grain = tiling(p.x, p.y * 4.0f, 96.0f, 512, 2, 701u);
            return shade(season == Season::WINTER ? rgb(0x4A3628) : rgb(0x6A4628), 0.75f + 0.35f * grain);
        }
        if (v >= LEAF_BAND[0] - 0.015f) return leaves(season, p.x, p.y);
        // Height on the slope: 0 at the peaks, 1 at the foot.
        const float h = clamp01(v / MOUNTAIN_BAND_END);
        const float streak = tiling(p.x, p.y * 0.3f, 64.0f, 512, 3, 703u);
        const float n = tiling(p.x, p.y, 24.0f, 512, 4, 705u);
        // Shifts the height by up to 0.09 either way so the colour zones end in ragged streaks. At
        // h = 0.2 a streak of 0 gives 0.11, still in the summer snow, while a streak of 1 gives
        // 0.29, already in the rock.
        const float t = clamp01(h + 0.18f * (streak - 0.5f));
        switch (season) {
        case Season::SUMMER:
            return shade(gradient({{0.0f, rgb(0xF2F6FA)}, {0.14f, rgb(0xDCE6F0)}, {0.24f, rgb(0x7A8AA0)},
                                   {0.5f, rgb(0x5A7890)}, {0.72f, rgb(0x3E6A58)}, {1.0f, rgb(0x2E5A34)}},
                                  t),
                         0.88f + 0.22f * n);
        case Season::AUTUMN:
            // The gradient below ends at this same 0.4, where the forest takes over. The winter
            // case pairs 0.78 in the same way, so a threshold and its last stop should move
            // together.
            if (t > 0.4f) return shade(leaves(season, p.x, p.y), 0.85f + 0.15f * n);
            return shade(gradient({{0.0f, rgb(0xC8B098)}, {0.2f, rgb(0x9A7A62)}, {0.4f, rgb(0x8A4A30)}}, t), 0.85f + 0.25f * n);
        default:
            if (t > 0.78f) return mix(leaves(season, p.x, p.y), rgb(0xE8EEF6), 0.3f);
            return shade(gradient({{0.0f, rgb(0xFFFFFF)}, {0.35f, rgb(0xE6ECF4)}, {0.55f, rgb(0xA8B4C4)}, {0.78f, rgb(0xD0D8E4)}},
                                  t),
                         0.9f + 0.15f * n);
        }
    });
    return img;
}

Image skyTexture(Season season)
{
    Image img(256, 256);
    paintAll(img, [season](Vec2 p) {
        const float v = p.y / 256.0f;
        const float wisp = tiling(p.x, p.y * 3.0f, 8.0f, 256, 3, 801u);
        switch (season) {
        case Season::SUMMER:
            // The factor v fades the wisps out towards the zenith, and even at the horizon they
            // add at most 12 percent white.
            return mix(gradient({{0.0f, rgb(0x2A64D0)}, {0.55f, rgb(0x6AA6EC)}, {0.9f, rgb(0xC8E2FA)}, {1.0f, rgb(0xE4F2FF)}}, v),
                       rgb(0xFFFFFF), 0.12f * smoothstep(0.55f, 0.8f, wisp) * v);
        case Season::AUTUMN: {
            Color c = gradient({{0.0f, rgb(0x30306E)}, {0.45f, rgb(0x8A4A78)}, {0.75f, rgb(0xE07A5A)}, {1.0f, rgb(0xFFC070)}}, v);
            // A low sun, once round the sky.
            const float dx = std::fabs(p.x - 64.0f), dy = (1.0f - v) * 256.0f - 20.0f;
            // Stretching dy by 1.6 makes the sun wider than it is tall in the image: 14 pixels to
            // the side but 8.75 up or down.
            const float d = length(Vec2{dx, dy * 1.6f});
            // The first term is the disc, gone at d = 14. The second is a wide glow, which still
            // adds about 0.22 there and then dies away slowly.
            c = mix(c, rgb(0xFFF0C0), clamp01(1.0f - d / 14.0f) + 0.35f * std::exp(-d / 30.0f));
            return c;
        }
        default:
            return mix(gradient({{0.0f, rgb(0x7890B4)}, {0.6f, rgb(0xB4C4DA)}, {1.0f, rgb(0xF0F4F8)}}, v), rgb(0xFFFFFF),
                       0.15f * smoothstep(0.5f, 0.8f, wisp));
        }
    });
    return img;
}

Image cloudTexture()
{
    Image img(128, 128);
    paintAll(img, [](Vec2 p) {
        const float v = p.y / 128.0f;
        const float n = tiling(p.x, p.y, 8.0f, 128, 4, 901u);
        // Noise moves the start of the grey by up to a tenth of the image height, so the shaded
        // underside has no straight edge.
        return shade(mix(rgb(0xFFFFFF), rgb(0xA8B8D0), smoothstep(0.45f, 1.0f, v + 0.2f * (n - 0.5f))), 0.92f + 0.1f * n);
    });
    return img;
}

}  // namespace material
