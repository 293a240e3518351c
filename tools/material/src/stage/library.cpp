/*
 * Builds the library hall as one mesh of textured grids and boxes. Floor and ceiling come first,
 * then the four walls bay by bay, the pillars that cover the gaps between bays, and the bookcases.
 * Each piece carries a Material number, and the texture list given to finish at the end must
 * follow the same order, since that is how a face finds its image.
 */
#include "stage/library.h"

#include <string>
#include <vector>

#include "stage/library_textures.h"
#include "stage/scenery_builder.h"

namespace material {

namespace {

// These numbers index the texture list, so the order must match the names in library_textures.cpp.
enum Material { WALL_WOOD, STAND, FLOOR, SHELVES, SHELVES2, CEILING, STAINED_GLASS, STONE, PLASTER };

constexpr float FLOOR_Y = 10.0f;
constexpr float HALF = 140.0f;
// Must divide the wall length evenly: 280 / 35 gives 8 bays, and the last pillar then stands
// exactly in the corner.
constexpr float PILLAR_STEP = 35.0f;
constexpr float PILLAR_HALF = 3.0f;
constexpr float CEILING_HEIGHT = 100.0f;

// A point on wall `side` (0..3, turning about the centre) at distance `s`
// along it and height `h` above the floor.
Vec3 wallPoint(int side, float s, float h)
{
    // The signs of s let each wall begin where the previous one ends: side 0 at s = 140 and side 1
    // at s = -140 are both the corner (140, y, -140).
    const float y = FLOOR_Y + h;
    switch (side) {
    case 0: return {s, y, -HALF};
    case 1: return {HALF, y, s};
    case 2: return {-s, y, HALF};
    default: return {-HALF, y, -s};
    }
}

}  // namespace

Model libraryModel()
{
    SceneryBuilder b;
    const Facing inward = toward({0, FLOOR_Y + 30.0f, 0});
    b.grid(FLOOR, 8, 8, [](float u, float v) { return Vec3{lerp(-HALF, HALF, u), FLOOR_Y, lerp(-HALF, HALF, v)}; },
           [](float u, float v) { return Vec2{u * 2.0f * HALF / 14.0f, v * 2.0f * HALF / 14.0f}; }, along({0, 1, 0}));
    b.grid(CEILING, 4, 4, [](float u, float v) { return Vec3{lerp(-HALF, HALF, u), FLOOR_Y + CEILING_HEIGHT, lerp(-HALF, HALF, v)}; },
           [](float u, float v) { return Vec2{u * 2.0f * HALF / 35.0f, v * 2.0f * HALF / 35.0f}; }, along({0, -1, 0}));

    // Each wall: bays between pillars, banded from the floor up.
    struct Band {
        float from, to;
        int material;
        float tileV;  // height that one texture repeat covers
    };
    const int bays = static_cast<int>(2.0f * HALF / PILLAR_STEP);
    for (int side = 0; side < 4; ++side)
        for (int bay = 0; bay < bays; ++bay) {
            // The panel starts and stops at the pillar faces. Bay 0 runs from -137 to -108, which
            // is 29 units wide.
            const float s0 = -HALF + PILLAR_STEP * static_cast<float>(bay) + PILLAR_HALF;
            const float s1 = s0 + PILLAR_STEP - 2.0f * PILLAR_HALF;
            const int shelves = (bay + side) % 2 == 0 ? SHELVES : SHELVES2;
            // Each band must begin where the one below ends, or the wall shows a gap. Shelves and
            // glass have a tileV equal to their own height, so they show exactly one whole image
            // from top to bottom.
            const std::vector<Band> bands = {{0, 5, WALL_WOOD, 8},       {5, 42, shelves, 37},
                                             {42, 56, PLASTER, 14},      {56, 92, STAINED_GLASS, 36},
                                             {92, CEILING_HEIGHT, PLASTER, 14}};
            for (const Band& band : bands) {
                const bool window = band.material == STAINED_GLASS;
                b.grid(band.material, 2, 1,
                       [=](float u, float v) { return wallPoint(side, lerp(s0, s1, u), lerp(band.from, band.to, v)); },
                       [=](float u, float v) {
                           // A window stretches one image over the bay so that it holds a single
                           // arch, while the other bands repeat twice (29 / 14.5).
                           const float across = window ? u : u * (s1 - s0) / 14.5f;
                           return Vec2{across, (1.0f - v) * (band.to - band.from) / band.tileV};
                       },
                       inward);
            }
        }
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k <= bays; ++k) {
            const Vec3 at = wallPoint(side, -HALF + PILLAR_STEP * static_cast<float>(k), CEILING_HEIGHT * 0.5f);
            b.box(STONE, at, {PILLAR_HALF, CEILING_HEIGHT * 0.5f, PILLAR_HALF}, 12.0f);
        }
    // Free-standing bookcases in the aisles, clear of the arena and its camera.
    for (float along : {-75.0f, 0.0f, 75.0f})
        for (float across : {-121.0f, 121.0f}) {
            // A centre 11 above the floor with a half height of 11 rests the case on the floor,
            // and the tile of 22 fits the image once to its height. The second box swaps x and z
            // to stand along the other pair of walls.
            b.box(STAND, {across, FLOOR_Y + 11.0f, along}, {2.5f, 11.0f, 14.0f}, 22.0f);
            b.box(STAND, {along, FLOOR_Y + 11.0f, across}, {14.0f, 11.0f, 2.5f}, 22.0f);
        }
    std::vector<std::string> textures;
    for (int i = 0; i < LIBRARY_TEXTURE_COUNT; ++i) textures.push_back(std::string(libraryTextureName(i)) + ".tga");
    return b.finish("library_mesh", textures);
}

}  // namespace material
