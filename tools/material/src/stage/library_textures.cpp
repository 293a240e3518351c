/*
 * Paints the nine library textures in code, each 256 pixels square, and derives a darkened version
 * of each. Callers choose by index: libraryTexture passes it to one painter, libraryTextureName
 * gives the matching file stem, and darkLibraryTexture paints the normal image first and then
 * recolours it. The painters share no changing state and take their variation from fixed seeds.
 * woodAt supplies the grain for panelling, shelves, floor and ceiling.
 */
#include "stage/library_textures.h"

#include <array>
#include <cmath>

#include "core/noise.h"
#include "core/random.h"
#include "image/paint.h"

namespace material {

namespace {

constexpr int SIDE = 256;

// The order is shared with the name table below and with the Material list in library.cpp. A
// change in one place alone would put images on the wrong surfaces.
enum Texture { WALL_WOOD, STAND, FLOOR, SHELVES, SHELVES2, CEILING, STAINED_GLASS, STONE, PLASTER };

// Returns one pixel of wood whose grain runs along y when vertical is set and along x otherwise.
// The noise changes 12.5 times faster across the grain than along it, giving long fibres, and it
// also bends the sine stripes, which would otherwise be ruler-straight lines about 7 pixels apart.
Color woodAt(float x, float y, Color base, std::uint32_t seed, bool vertical)
{
    const float along = vertical ? y : x, across = vertical ? x : y;
    const float grain = fractalNoise(across * 0.25f, along * 0.02f, 3, seed, 0);
    const float streak = 0.5f + 0.5f * std::sin(across * 0.9f + grain * 9.0f);
    return shade(base, 0.78f + 0.22f * streak + 0.1f * (grain - 0.5f));
}

Image wallWood()
{
    Image img(SIDE, SIDE);
    paintAll(img, [](Vec2 p) {
        const int plank = static_cast<int>(p.x) / 32;
        const float seam = std::fmod(p.x, 32.0f);
        // A seed per plank breaks the grain at each joint, so neighbours do not look cut from one
        // board.
        Color c = woodAt(p.x, p.y, rgb(0x6A3E22), 11u + static_cast<std::uint32_t>(plank), true);
        c = shade(c, 0.9f + 0.2f * hashUnit(plank, 0, 5u));
        if (seam < 1.5f) c = shade(c, 0.45f);
        // A moulding along the top of the panelling.
        if (p.y < 18.0f) c = shade(woodAt(p.x, p.y, rgb(0x7A4A28), 3u, false), p.y < 4.0f || (p.y > 12.0f && p.y < 15.0f) ? 0.6f : 1.05f);
        return c;
    });
    return img;
}

// Rows of book spines between wooden boards.
Image bookshelf(int rows, std::uint32_t seed, const std::array<Color, 6>& covers, bool framed)
{
    // The dark fill is what stays visible between and above the books, so it serves as the shadow
    // at the back of the shelf.
    Image img(SIDE, SIDE, rgb(0x1A100A));
    Random random(seed);
    const float rowHeight = static_cast<float>(SIDE) / static_cast<float>(rows);
    const float board = 7.0f;
    const float side = framed ? 10.0f : 0.0f;
    for (int r = 0; r < rows; ++r) {
        const float top = static_cast<float>(r) * rowHeight;
        const float floor = top + rowHeight - board;
        float x = side;
        // Stopping 2 pixels short of the end keeps the last book from being a sliver. The fmin
        // below then cuts its width to end at the frame or image edge, so no book crosses it.
        while (x < static_cast<float>(SIDE) - side - 2.0f) {
            const float w = std::fmin(random.range(6.0f, 15.0f), static_cast<float>(SIDE) - side - x);
            // With 4 rows a row is 64 pixels high, which leaves 53 for books after the board and
            // headroom, so they stand about 38 to 52 tall.
            const float h = (rowHeight - board - 4.0f) * random.range(0.72f, 0.98f);
            const Color cover = shade(covers[static_cast<std::size_t>(random.below(6))], random.range(0.75f, 1.15f));
            const bool gilded = random.unit() < 0.6f;
            for (int yy = static_cast<int>(floor - h); yy < static_cast<int>(floor); ++yy)
                for (int xx = static_cast<int>(x); xx < static_cast<int>(x + w) - 1; ++xx) {
                    const float across = (static_cast<float>(xx) - x + 0.5f) / w;
                    // The sine is lowest at both edges of the spine and highest in the middle,
                    // running from about 0.6 to 1.1, which makes the spine look round.
                    Color c = shade(cover, 0.6f + 0.5f * std::sin(across * PI));
                    const float fromTop = static_cast<float>(yy) - (floor - h);
                    // Two gold bands, centred 6 pixels below the top and 7 above the foot: for a
                    // book 45 high, at 6 and 38.
                    if (gilded && (std::fabs(fromTop - 6.0f) < 1.2f || std::fabs(fromTop - h + 7.0f) < 1.2f))
                        c = shade(rgb(0xE0B850), 0.7f + 0.4f * std::sin(across * PI));
                    img.at(xx, yy) = c;
                }
            // About one book in ten is followed by a gap of 2 to 8 pixels.
            x += w + (random.unit() < 0.1f ? random.range(2.0f, 8.0f) : 0.0f);
        }
        for (int yy = static_cast<int>(floor); yy < static_cast<int>(top + rowHeight); ++yy)
            for (int xx = 0; xx < SIDE; ++xx)
                img.at(xx, yy) = shade(woodAt(static_cast<float>(xx), static_cast<float>(yy), rgb(0x5A3418), 7u, false),
                                       yy < static_cast<int>(floor) + 2 ? 1.15f : 0.85f);
    }
    // The frame goes on last because the boards were painted over the full width and it must cover
    // their ends.
    if (framed)
        for (int yy = 0; yy < SIDE; ++yy)
            for (int xx = 0; xx < SIDE; ++xx)
                if (xx < static_cast<int>(side) || xx >= SIDE - static_cast<int>(side))
                    img.at(xx, yy) = woodAt(static_cast<float>(xx), static_cast<float>(yy), rgb(0x6A3E20), 9u, true);
    return img;
}

Image parquet()
{
    Image img(SIDE, SIDE);
    paintAll(img, [](Vec2 p) {
        // Basket weave: 64-pixel squares of four planks, turned in turn.
        const int tx = static_cast<int>(p.x) / 64, ty = static_cast<int>(p.y) / 64;
        // Four squares fit across the image, an even number, so the alternation carries on when
        // the texture repeats.
        const bool turned = (tx + ty) % 2 == 1;
        const float lx = std::fmod(p.x, 64.0f), ly = std::fmod(p.y, 64.0f);
        const float across = turned ? lx : ly;
        const int plank = static_cast<int>(across / 16.0f);
        const Color base = mix(rgb(0x8A5A30), rgb(0xA8703C), hashUnit(tx * 4 + plank, ty, 21u));
        // Turned squares swap the coordinates, so the grain follows the length of the plank in
        // both directions and woodAt can stay in its horizontal mode.
        Color c = woodAt(turned ? ly : lx, across, base, 31u + static_cast<std::uint32_t>(plank + tx * 7 + ty * 13), false);
        if (std::fmod(across, 16.0f) < 1.2f || lx < 1.0f || ly < 1.0f) c = shade(c, 0.5f);
        return c;
    });
    return img;
}

Image ceiling()
{
    Image img(SIDE, SIDE);
    paintAll(img, [](Vec2 p) {
        const float lx = std::fmod(p.x, 128.0f), ly = std::fmod(p.y, 128.0f);
        // Distance to the nearest side of the 128-pixel coffer, from 0 on the border to 64 at the
        // centre. The tests below use it to tell beam, gilt line and panel apart.
        const float edge = std::fmin(std::fmin(lx, 128.0f - lx), std::fmin(ly, 128.0f - ly));
        Color c = woodAt(p.x, p.y, rgb(0x4A2A16), 41u, false);
        // The panel is darkest right beside the beam, at 0.7, and brightens to 0.95 by 40 pixels
        // in, which makes it look sunk.
        if (edge > 16.0f) c = shade(c, 0.7f + 0.25f * smoothstep(16.0f, 40.0f, edge));
        if (std::fabs(edge - 14.0f) < 1.5f) c = rgb(0xC8A040);
        const float d = length(Vec2{lx - 64.0f, ly - 64.0f});
        if (d < 14.0f) c = mix(rgb(0xE8C060), rgb(0x8A6020), d / 14.0f);
        return c;
    });
    return img;
}

Image stainedGlass()
{
    Image img(SIDE, SIDE);
    const std::array<Color, 6> glass = {rgb(0x2A50E0), rgb(0xD02830), rgb(0xF0B830), rgb(0x30A050), rgb(0x8A38C8), rgb(0x38B8E0)};
    paintAll(img, [&](Vec2 p) {
        const float cx = 128.0f, halfWidth = 84.0f;
        const float x = p.x - cx, y = p.y;
        // A pointed arch: two circles meeting at the top, straight sides below.
        const float springLine = 96.0f;
        bool inside = std::fabs(x) < halfWidth && y > springLine && y < 244.0f;
        if (y <= springLine) {
            // The circle centres lie 50.4 pixels either side of the middle, so with a radius of
            // 134.4 each just reaches 84 on the far side at the spring line. The curve therefore
            // joins the straight side without a step. A point must be within both circles to be
            // glass.
            const float r = halfWidth * 1.6f;
            const float dl = length(Vec2{x - (halfWidth - r), y - springLine});
            const float dr = length(Vec2{x + (halfWidth - r), y - springLine});
            inside = dl < r && dr < r && y > 8.0f;
        }
        if (!inside) {
            const float n = fractalNoise(p.x * 0.05f, p.y * 0.05f, 3, 51u, 0);
            Color stone = shade(rgb(0x8A8478), 0.75f + 0.35f * n);
            if (std::fmod(p.y, 32.0f) < 2.0f) stone = shade(stone, 0.6f);
            return stone;
        }
        // Lead lines: a rose of spokes in the arch, a lattice below it.
        float lead = 99.0f;
        int pane = 0;
        if (y < springLine + 20.0f) {
            const float dx = x, dy = y - 70.0f;
            const float r = length(Vec2{dx, dy});
            const float a = std::atan2(dy, dx);
            // Adding 12 keeps the value positive for fmod, as the angle spans -6 to 6 sectors.
            // Multiplying by r * 0.5 turns a fraction of a 30 degree sector roughly into pixels
            // (the exact factor is 0.52), so spokes keep about the same thickness from the inner
            // ring outwards.
            const float spoke = std::fabs(std::fmod(a / (PI / 6.0f) + 12.0f, 1.0f) - 0.5f) * r * 0.5f;
            lead = std::fmin(std::fabs(r - 22.0f), std::fabs(r - 50.0f));
            if (r > 22.0f) lead = std::fmin(lead, spoke);
            pane = (r < 22.0f ? 0 : 1 + static_cast<int>((a + PI) / (PI / 6.0f))) + (r > 50.0f ? 3 : 0);
        } else {
            // The glass is 168 pixels wide, exactly six panes of 28, so lattice lines fall on both
            // side edges.
            const float gx = std::fmod(x + halfWidth, 28.0f), gy = std::fmod(y, 36.0f);
            lead = std::fmin(std::fmin(gx, 28.0f - gx), std::fmin(gy, 36.0f - gy));
            pane = static_cast<int>((x + halfWidth) / 28.0f) * 3 + static_cast<int>(y / 36.0f);
        }
        lead = std::fmin(lead, halfWidth - std::fabs(x));
        if (lead < 2.0f) return rgb(0x221A18);
        // Hashing the pane number gives all pixels of a pane the same colour, and the remainder
        // keeps the index within the palette.
        const Color g = glass[static_cast<std::size_t>(hash32(pane, 0, 61u) % glass.size())];
        const float shimmer = fractalNoise(p.x * 0.08f, p.y * 0.08f, 2, 71u, 0);
        return shade(g, 0.8f + 0.45f * shimmer);
    });
    return img;
}

Image stone()
{
    Image img(SIDE, SIDE);
    paintAll(img, [](Vec2 p) {
        const int row = static_cast<int>(p.y / 32.0f);
        // Odd courses shift by half a block so the upright joints do not line up. At x = 40 in row
        // 1 the sum is 72, which is block 1, 8 pixels in from its joint.
        const float offset = (row % 2) * 32.0f;
        const int block = static_cast<int>((p.x + offset) / 64.0f);
        const float bx = std::fmod(p.x + offset, 64.0f), by = std::fmod(p.y, 32.0f);
        const float n = fractalNoise(p.x * 0.06f, p.y * 0.06f, 4, 81u, 0);
        Color c = shade(mix(rgb(0x827C72), rgb(0x9C968A), hashUnit(block, row, 83u)), 0.8f + 0.35f * n);
        if (bx < 2.0f || by < 2.0f) c = rgb(0x4A463E);
        return c;
    });
    return img;
}

Image plaster()
{
    Image img(SIDE, SIDE);
    paintAll(img, [](Vec2 p) {
        const float n = fractalNoise(p.x * 0.04f, p.y * 0.04f, 4, 91u, 0);
        // This noise varies 20 times more slowly down the wall than across it, which gives faint
        // vertical streaks.
        const float streak = fractalNoise(p.x * 0.2f, p.y * 0.01f, 2, 93u, 0);
        return shade(rgb(0xD8C8A4), 0.82f + 0.2f * n + 0.06f * streak);
    });
    return img;
}

}  // namespace

// The index is not checked and must be from 0 to 8.
const char* libraryTextureName(int index)
{
    static constexpr std::array<const char*, LIBRARY_TEXTURE_COUNT> names = {
        "wall_wood", "stand", "library_floor", "wall_library", "wall_library2", "library_up", "wall_stend", "wall_stone",
        "wall_normal"};
    return names[static_cast<std::size_t>(index)];
}

// An index outside the list falls through to plaster, like PLASTER itself.
Image libraryTexture(int index)
{
    switch (index) {
    case WALL_WOOD: return wallWood();
    case STAND:
        return bookshelf(4, 101u, {rgb(0x7A1E1E), rgb(0x1E4A2A), rgb(0x243A70), rgb(0x6A4A1E), rgb(0x5A2A5A), rgb(0xA08040)}, true);
    case FLOOR: return parquet();
    case SHELVES:
        return bookshelf(5, 103u, {rgb(0x8A2222), rgb(0x2A5A34), rgb(0x2A4A8A), rgb(0x7A5A24), rgb(0x3A2A1A), rgb(0xB89850)}, false);
    case SHELVES2:
        return bookshelf(5, 107u, {rgb(0x4A2A1A), rgb(0x6A1A2A), rgb(0x1A3A3A), rgb(0x8A6A3A), rgb(0x2A2A4A), rgb(0x5A5A2A)}, false);
    case CEILING: return ceiling();
    case STAINED_GLASS: return stainedGlass();
    case STONE: return stone();
    default: return plaster();
    }
}

Image darkLibraryTexture(int index)
{
    Image img = libraryTexture(index);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Color& c = img.at(x, y);
            // The brightness is taken before c, a reference into the image, is overwritten. The
            // weights add up to 1, so white gives 1.
            const float lum = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
            // The gap between the strongest and weakest channel picks out coloured panes. The
            // greyish stone and the lead stay below 0.3 and darken like the rest of the room.
            if (index == STAINED_GLASS && std::fmax(c.r, std::fmax(c.g, c.b)) - std::fmin(c.r, std::fmin(c.g, c.b)) > 0.3f) {
                // The glass glows with the spell's violet light.
                c = {0.35f + 0.4f * lum, 0.2f + 0.3f * lum, 0.75f + 0.25f * lum, 1.0f};
                continue;
            }
            c = {0.06f + 0.22f * lum, 0.05f + 0.18f * lum, 0.12f + 0.4f * lum, 1.0f};
        }
    return img;
}

}  // namespace material
