/*
 * Generates the scenery around a stage as meshes: rolling ground, a ring of mountains, a sky dome
 * and scattered trees in one model, and clouds in another. Shapes are given to the scenery builder
 * as functions of u and v, one for the position and one for the texture coordinates, with a rule
 * for which way the faces point. Height comes from noise and placement from random numbers, both
 * seeded, so a style describes its landscape completely. Trees ask the same height function as the
 * ground mesh and therefore stand on it.
 */
#include "stage/landscape.h"

#include <cmath>

#include "core/noise.h"
#include "core/random.h"
#include "stage/scenery_builder.h"

namespace material {

namespace {

// Trees are built with MOUNTAIN too: bark, leaves and mountains take separate bands of one
// texture.
enum Material { MOUNTAIN, GROUND, SKY };

// The ground reaches past the outer edge of the mountain ring, so the mountains have ground
// beneath them all the way across.
constexpr float GROUND_RADIUS = 1250.0f;
constexpr float MOUNTAIN_INNER = 880.0f;
constexpr float MOUNTAIN_OUTER = 1180.0f;

float groundHeight(float x, float z, const LandscapeStyle& style)
{
    const float r = length(Vec2{x, z});
    // The smoothstep keeps the ground level within 150 of the centre and lets it roll fully from
    // 420 on. Noise of 0.35 means no change, and 0.6 raises the ground by half of groundRoll.
    const float hills = fractalNoise(x / 160.0f + 50.0f, z / 160.0f + 50.0f, 3, style.seed + 7u, 0);
    return LANDSCAPE_GROUND + style.groundRoll * smoothstep(150.0f, 420.0f, r) * (hills - 0.35f) * 2.0f;
}

float mountainHeight(float angle, float across, const LandscapeStyle& style)
{
    // Noise around the ring (periodic so the ring closes), peaked across it.
    const float around = angle / (2.0f * PI) * 24.0f;
    // The period of 24 equals the range of around over a full turn, and the detail's 96 is four
    // times that. Changing one number alone would open a step where the ring closes.
    const float ridge = std::pow(fractalNoise(around, 3.0f, 4, style.seed, 24), style.sharpness);
    const float detail = fractalNoise(around * 4.0f, across * 3.0f, 2, style.seed + 3u, 96);
    // Zero at both edges of the ring and 1 in the middle. Rounding can make sin(PI) slightly
    // negative, and pow of a negative number with a fractional exponent is NaN, hence the fmax.
    const float profile = std::pow(std::fmax(0.0f, std::sin(PI * across)), 0.7f);
    return (style.mountainBase + style.mountainPeak * ridge) * profile * (0.9f + 0.2f * detail);
}

void addTree(SceneryBuilder& b, Vec3 base, float size, TreeKind kind, Random& random)
{
    const Vec2 bark0{0.0f, BARK_BAND[0]}, bark1{1.0f, BARK_BAND[1]};
    const Vec2 leaf0{0.0f, LEAF_BAND[0]}, leaf1{1.0f, LEAF_BAND[1]};
    const float trunk = size * (kind == TreeKind::PINE ? 0.35f : 0.6f);
    b.grid(MOUNTAIN, 6, 1,
           [=](float u, float v) {
               const float a = 2.0f * PI * u;
               const float r = size * 0.09f * (1.0f - 0.3f * v);
               // The trunk starts one unit below the base so that it does not show a gap on
               // sloping ground.
               return base + Vec3{r * std::cos(a), trunk * v - 1.0f, r * std::sin(a)};
           },
           [=](float u, float v) { return Vec2{lerp(bark0.x, bark1.x, u), lerp(bark1.y, bark0.y, v)}; }, awayFrom(base + Vec3{0, trunk * 0.5f, 0}));
    if (kind == TreeKind::PINE) {
        // The cones overlap as they climb and narrow: for size 20 they start at 4.2, 12.6 and 21
        // above the base, and each is 14 high.
        for (int layer = 0; layer < 3; ++layer) {
            const float bottom = trunk * 0.6f + size * 0.42f * static_cast<float>(layer);
            const float radius = size * (0.5f - 0.12f * static_cast<float>(layer));
            const float height = size * 0.7f;
            const Vec3 centre = base + Vec3{0, bottom, 0};
            b.grid(MOUNTAIN, 8, 1,
                   [=](float u, float v) {
                       const float a = 2.0f * PI * u;
                       return centre + Vec3{radius * (1.0f - v) * std::cos(a), height * v, radius * (1.0f - v) * std::sin(a)};
                   },
                   [=](float u, float v) { return Vec2{lerp(leaf0.x, leaf1.x, u), lerp(leaf1.y, leaf0.y, v)}; },
                   awayFrom(centre + Vec3{0, height * 0.3f, 0}));
        }
        return;
    }
    const int puffs = 2 + random.below(2);
    for (int k = 0; k < puffs; ++k) {
        // Braces evaluate from left to right, so x is drawn before z with every compiler; as
        // function arguments the order would be open and the same seed could give other trees.
        const Vec3 offset{random.range(-0.25f, 0.25f) * size, trunk + size * (0.15f + 0.25f * static_cast<float>(k)),
                          random.range(-0.25f, 0.25f) * size};
        const float r = size * (0.5f - 0.08f * static_cast<float>(k));
        b.ellipsoid(MOUNTAIN, base + offset, {r, r * 0.8f, r}, 8, 5, leaf0, leaf1);
    }
}

}  // namespace

Model landscapeModel(const LandscapeStyle& style, const std::vector<std::string>& textures)
{
    SceneryBuilder b;
    b.grid(GROUND, 64, 18,
           [&](float u, float v) {
               // The exponent crowds the rings toward the middle, where the detail is seen: v 0.5
               // lies at a radius of about 412, not 625.
               const float a = 2.0f * PI * u, r = GROUND_RADIUS * std::pow(v, 1.6f);
               const float x = r * std::cos(a), z = r * std::sin(a);
               return Vec3{x, groundHeight(x, z, style), z};
           },
           [](float u, float v) {
               // Repeats the position formula so that the texture lies flat over x and z, one
               // repeat per 40 units. Both must change together.
               const float a = 2.0f * PI * u, r = GROUND_RADIUS * std::pow(v, 1.6f);
               return Vec2{r * std::cos(a) / 40.0f, r * std::sin(a) / 40.0f};
           },
           along({0, 1, 0}));
    const float tallest = style.mountainBase + style.mountainPeak * 1.1f;
    b.grid(MOUNTAIN, 160, 10,
           [&](float u, float v) {
               const float a = 2.0f * PI * u, r = lerp(MOUNTAIN_INNER, MOUNTAIN_OUTER, v);
               // The profile is 0 at both edges, so the ring's feet sit 6 below LANDSCAPE_GROUND.
               return Vec3{r * std::cos(a), LANDSCAPE_GROUND - 6.0f + mountainHeight(a, v, style), r * std::sin(a)};
           },
           [&](float u, float v) {
               const float h = mountainHeight(2.0f * PI * u, v, style);
               // Texture rows follow height: the tallest peaks take the top of the band, the feet
               // its lower end. Ten whole repeats make the texture meet itself at the seam.
               return Vec2{u * 10.0f, MOUNTAIN_BAND_END * (1.0f - clamp01(h / tallest)) * 0.98f + 0.005f};
           },
           along({0, 1, 0}));
    const Vec3 skyCentre{0, LANDSCAPE_GROUND, 0};
    b.grid(SKY, 48, 14,
           [&](float u, float v) {
               // The dome begins 20 degrees below the horizon so that no gap shows at its rim.
               const float a = 2.0f * PI * u, e = radians(lerp(-20.0f, 90.0f, v));
               return skyCentre + Vec3{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)} * SKY_RADIUS;
           },
           [](float u, float v) {
               const float elevation = lerp(-20.0f, 90.0f, v);
               // Everything below the horizon clamps to the row 0.98; 45 degrees gives 0.5 and the
               // zenith 0.02.
               return Vec2{u * 2.0f, 0.02f + 0.96f * (1.0f - clamp01(elevation / 90.0f))};
           },
           toward(skyCentre));
    Random random(style.seed * 7919u + 13u);
    for (int t = 0; t < style.trees; ++t) {
        // Trees stay clear of the level middle, which ends at 150, and of the mountains, which
        // begin at 880.
        const float a = random.range(0.0f, 2.0f * PI), r = random.range(175.0f, 720.0f);
        const float x = r * std::cos(a), z = r * std::sin(a);
        addTree(b, {x, groundHeight(x, z, style), z}, random.range(14.0f, 24.0f), style.treeKind, random);
    }
    return b.finish("landscape_mesh", textures);
}

Model cloudModel(const std::string& texture)
{
    SceneryBuilder b;
    Random random(4242u);
    for (int cluster = 0; cluster < 16; ++cluster) {
        // Each cluster keeps to its own sixteenth of the circle, and the margins of 0.1 leave
        // neighbouring centres at least 4.5 degrees apart.
        const float a = 2.0f * PI * (static_cast<float>(cluster) + random.range(0.1f, 0.9f)) / 16.0f;
        const float r = random.range(420.0f, 860.0f);
        const Vec3 centre{r * std::cos(a), LANDSCAPE_GROUND + random.range(380.0f, 560.0f), r * std::sin(a)};
        const int puffs = 3 + random.below(4);
        for (int k = 0; k < puffs; ++k) {
            const Vec3 offset{random.range(-90.0f, 90.0f), random.range(-10.0f, 25.0f), random.range(-60.0f, 60.0f)};
            const float size = random.range(45.0f, 95.0f);
            b.ellipsoid(0, centre + offset, {size * 1.4f, size * 0.45f, size}, 10, 6, {0, 0}, {1, 1});
        }
    }
    return b.finish("cloud_mesh", {texture});
}

}  // namespace material
