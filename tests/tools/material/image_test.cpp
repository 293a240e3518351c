/*
 * Checks the pictures the generator makes against what drawing them needs: sizes, power-of-two
 * sides, and which parts are opaque, clear, bright or dark. The first test encodes a tiny image
 * and loads it back, which settles row order and channels. The others share the one tree behind
 * pictures(), load files from it with loadPicture and read the bytes through Picture::at, where
 * index 3 is alpha. They assert written() first, because without the tree there is nothing to
 * load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "decoders.h"
#include "format/tga.h"
#include "generated_tree.h"
#include "scratch_folder.h"

namespace {

// BOARD pictures must pass the power-of-two check; SPRITE ones are let off it and need only cover
// their region.
enum class Drawn { BOARD, SPRITE };

// The width and height are the least the file must have, not its exact size. An 800 x 600 BOARD
// region needs a file of at least 1024 x 1024, the next powers of two.
struct Region {
    const char* path;
    int width;
    int height;
    Drawn drawn;
};

// The part of each picture the game shows, and how it draws it: boards and
// quads divide texture coordinates by the file's size, so their sides must
// be powers of two with the region in the top-left corner.
const std::vector<Region>& regions()
{
    static const std::vector<Region> table = {
        {"material/interface/title/title.tga", 800, 600, Drawn::SPRITE},
        {"material/charaselect/sel_bg.tga", 800, 600, Drawn::BOARD},
        {"material/charaselect/ch01_sam.tga", 80, 128, Drawn::BOARD},
        {"material/charaselect/ch02_sam.tga", 80, 128, Drawn::BOARD},
        {"material/charaselect/ch03_sam.tga", 80, 128, Drawn::BOARD},
        {"material/charaselect/ch04_sam.tga", 80, 128, Drawn::BOARD},
        {"material/charaselect/01_chara.tga", 400, 600, Drawn::BOARD},
        {"material/charaselect/02_chara.tga", 400, 600, Drawn::BOARD},
        {"material/charaselect/03_chara.tga", 400, 600, Drawn::BOARD},
        {"material/charaselect/04_chara.tga", 400, 600, Drawn::BOARD},
        {"material/charaselect/bg01_sam.tga", 64, 128, Drawn::SPRITE},
        {"material/charaselect/bg02_sam.tga", 64, 128, Drawn::SPRITE},
        {"material/charaselect/bg03_sam.tga", 64, 128, Drawn::SPRITE},
        {"material/charaselect/bg04_sam.tga", 64, 128, Drawn::SPRITE},
        {"material/interface/battle/itempower.tga", 64, 64, Drawn::BOARD},
        {"material/interface/battle/bt_win.tga", 512, 256, Drawn::SPRITE},
        {"material/interface/battle/bt_los.tga", 512, 256, Drawn::SPRITE},
        {"material/interface/battle/vs_bar.tga", 800, 32, Drawn::SPRITE},
        {"material/effect/particle.tga", 64, 32, Drawn::BOARD},
        {"material/effect/ring2.tga", 256, 256, Drawn::BOARD},
        {"material/effect/thunder.tga", 32, 256, Drawn::BOARD},
        {"material/character/01_kesta/01_eff_houjin.tga", 512, 512, Drawn::BOARD},
        {"material/character/01_kesta/01_eff_02.tga", 128, 128, Drawn::BOARD},
        {"material/character/01_kesta/blt_zab_00.tga", 128, 128, Drawn::BOARD},
        {"material/character/01_kesta/blt_zab_01.tga", 128, 128, Drawn::BOARD},
        {"material/character/01_kesta/01_eff_03.tga", 32, 128, Drawn::BOARD},
        {"material/character/02_dorvia/02_eff_houjin.tga", 1024, 1024, Drawn::BOARD},
        {"material/character/02_dorvia/02_eff_01.tga", 128, 128, Drawn::BOARD},
        {"material/character/02_dorvia/02_eff_02.tga", 128, 128, Drawn::BOARD},
        {"material/character/03_wenyo/03_eff_houjin.tga", 1024, 1024, Drawn::BOARD},
        {"material/character/03_wenyo/03_eff_01.tga", 128, 128, Drawn::BOARD},
        {"material/character/03_wenyo/03_eff_02.tga", 128, 128, Drawn::BOARD},
        {"material/character/04_fiuna/04_houjin.tga", 1024, 1024, Drawn::BOARD},
        {"material/character/04_fiuna/04_eff_01.tga", 128, 128, Drawn::BOARD},
        {"material/character/04_fiuna/04_eff_02.tga", 64, 128, Drawn::BOARD},
        {"material/character/01_kesta/if_name.tga", 466, 207, Drawn::SPRITE},
        {"material/character/02_dorvia/if_name.tga", 466, 207, Drawn::SPRITE},
        {"material/character/03_wenyo/namespace03.tga", 466, 207, Drawn::SPRITE},
        {"material/character/04_fiuna/namespace04.tga", 466, 207, Drawn::SPRITE},
    };
    return table;
}

const char* const FOLDERS[4] = {"01_kesta", "02_dorvia", "03_wenyo", "04_fiuna"};

// A power of two has a single bit set, and v & (v - 1) clears the lowest one: 64 & 63 is 0, but 96
// & 95 is 64. The v > 0 part turns down the 0 x 0 of a picture that did not load.
bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

const GeneratedTree& pictures()
{
    // Made on the first call and kept until the process ends, so the tests using it must not
    // change its files. Only .tga assets are kept by the filter, so a walk over the tree meets
    // pictures alone.
    static const GeneratedTree tree([](const std::string& p) { return endsWith(p, ".tga"); });
    return tree;
}

// The largest of red, green and blue, with alpha left out: (10, 200, 30) gives 200. A glow of one
// pure colour so counts as bright as a white one.
int brightness(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}); }

}  // namespace

TEST(TgaWriter, TheTopRowIsTheFirstRowWhenLoaded)
{
    material::Image image(2, 2);
    // The four pixels all differ, so turned rows, swapped red and blue or a lost alpha would each
    // show up after loading.
    image.at(0, 0) = {1, 0, 0, 1};
    image.at(1, 0) = {0, 1, 0, 1};
    image.at(0, 1) = {0, 0, 1, 0.5f};
    image.at(1, 1) = {1, 1, 1, 0};
    const material::Bytes bytes = material::encodeTga(image);
    // An 18-byte header and four pixels of four bytes, 34 in all, so nothing may follow the
    // pixels.
    ASSERT_EQ(bytes.size(), 18u + 16u);
    EXPECT_EQ(bytes[2], 2);   // uncompressed true colour
    EXPECT_EQ(bytes[16], 32);  // bits per pixel
    // The mask drops the upper bits, which include the row origin. Either origin is allowed here,
    // since the loaded picture settles the order.
    EXPECT_EQ(bytes[17] & 0x0F, 8);  // alpha bits
    const ScratchFolder folder;
    const std::string path = folder.path() + "/probe.tga";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // Closing flushes the buffered bytes, which must be in the file before loadPicture opens
        // it.
        std::fclose(f);
    }
    const Picture loaded = loadPicture(path);
    ASSERT_EQ(loaded.width, 2);
    ASSERT_EQ(loaded.height, 2);
    // Alpha 0.5 is 127.5 of 255 and must round up to 128. The last pixel must keep its white even
    // though its alpha is 0.
    const std::vector<std::vector<int>> expected = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {255, 255, 255, 0}};
    for (int i = 0; i < 4; ++i) {
        // i runs along the rows, so 2 means x = 0, y = 1.
        const std::uint8_t* p = loaded.at(i % 2, i / 2);
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), expected[static_cast<std::size_t>(i)]) << "pixel " << i;
    }
}

TEST(MaterialPictures, RegionsFitAndEverythingDrawnIn3DHasPowerOfTwoSides)
{
    ASSERT_TRUE(pictures().written());
    // Paths let off the power-of-two check: the table's SPRITE entries and the spell pictures
    // added below.
    std::set<std::string> sprites;
    for (const Region& r : regions()) {
        SCOPED_TRACE(r.path);
        const Picture p = loadPicture(pictures().path(r.path));
        // A picture that did not load is 0 wide and ends the test here; the size checks after it
        // only record a failure and go on.
        ASSERT_GT(p.width, 0);
        EXPECT_GE(p.width, r.width);
        EXPECT_GE(p.height, r.height);
        if (r.drawn == Drawn::SPRITE) sprites.insert(r.path);
    }
    // The spell pictures are not in the table, so their 16 paths, four for each folder, are added
    // by hand.
    for (int f = 0; f < 4; ++f)
        for (const char* hud : {"if_spell_0.tga", "if_spell_1.tga", "if_spell_2.tga", "if_spell_3.tga"})
            sprites.insert(std::string("material/character/") + FOLDERS[f] + "/" + hud);
    // Every other picture is a texture of a model, a board or a quad.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures().root())) {
        if (!entry.is_regular_file()) continue;
        // The path is made relative with forward slashes, the form the set holds; otherwise no
        // lookup would match.
        const std::string relative = std::filesystem::relative(entry.path(), pictures().root()).generic_string();
        if (sprites.count(relative) != 0) continue;
        SCOPED_TRACE(relative);
        const Picture p = loadPicture(entry.path().string());
        // A file that cannot be decoded fails here too, as its sides are 0.
        EXPECT_TRUE(powerOfTwo(p.width) && powerOfTwo(p.height)) << p.width << "x" << p.height;
    }
}

TEST(MaterialPictures, SpellCardPicturesHaveTheirHudSizes)
{
    ASSERT_TRUE(pictures().written());
    for (const char* folder : FOLDERS) {
        const std::string base = std::string("material/character/") + folder + "/";
        // These are lower bounds only, so a file may be larger than the 256 x 48 header or the 256
        // x 33 cards.
        const Picture header = loadPicture(pictures().path(base + "if_spell_0.tga"));
        EXPECT_GE(header.width, 256);
        EXPECT_GE(header.height, 48);
        for (const char* card : {"if_spell_1.tga", "if_spell_2.tga", "if_spell_3.tga"}) {
            SCOPED_TRACE(base + card);
            const Picture p = loadPicture(pictures().path(base + card));
            EXPECT_GE(p.width, 256);
            EXPECT_GE(p.height, 33);
        }
    }
}

TEST(MaterialPictures, PicturesThatCoverWhatIsBehindThemAreOpaque)
{
    ASSERT_TRUE(pictures().written());
    // The title is drawn on a back buffer that is never cleared; the
    // carousel cards and the select background are solid boards.
    struct Solid {
        const char* path;
        // The area that must be opaque, counted from the top-left corner. Padding beyond it, as in
        // a board texture, may be clear.
        int width, height;
    };
    for (const Solid& s : {Solid{"material/interface/title/title.tga", 800, 600}, Solid{"material/charaselect/sel_bg.tga", 800, 600},
                           Solid{"material/charaselect/ch01_sam.tga", 80, 128}, Solid{"material/charaselect/ch02_sam.tga", 80, 128},
                           Solid{"material/charaselect/ch03_sam.tga", 80, 128}, Solid{"material/charaselect/ch04_sam.tga", 80, 128}}) {
        SCOPED_TRACE(s.path);
        const Picture p = loadPicture(pictures().path(s.path));
        // Counts every pixel that is not fully opaque; even one with alpha 254 fails the picture.
        int clear = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) clear += p.at(x, y)[3] != 255 ? 1 : 0;
        EXPECT_EQ(clear, 0);
    }
}

TEST(MaterialPictures, PortraitsShareOneSizeAndStandOnClearGround)
{
    ASSERT_TRUE(pictures().written());
    const Picture first = loadPicture(pictures().path("material/charaselect/01_chara.tga"));
    for (const char* path : {"material/charaselect/01_chara.tga", "material/charaselect/02_chara.tga",
                             "material/charaselect/03_chara.tga", "material/charaselect/04_chara.tga"}) {
        SCOPED_TRACE(path);
        const Picture p = loadPicture(pictures().path(path));
        // A board keeps the proportions of the first picture it was made for.
        EXPECT_EQ(p.width, first.width);
        EXPECT_EQ(p.height, first.height);
        EXPECT_EQ(p.at(2, 2)[3], 0);
        // This mirrors (2, 2) in the 400 x 600 region. The file may be larger than the region, so
        // its own far corner would be the wrong place to look.
        EXPECT_EQ(p.at(397, 597)[3], 0);
        EXPECT_EQ(p.at(200, 300)[3], 255);  // the fighter stands in the middle
    }
}

TEST(MaterialPictures, GlowPicturesAreDarkAtTheEdgesAndBrightInside)
{
    ASSERT_TRUE(pictures().written());
    // Drawn additively: black adds nothing, so only the glow shows.
    std::vector<std::string> glows = {"material/interface/battle/itempower.tga", "material/effect/ring2.tga"};
    for (int f = 0; f < 4; ++f) {
        const std::string base = std::string("material/character/") + FOLDERS[f] + "/";
        // Each name is tried in each folder and kept where the file exists, so the list need not
        // say which fighter owns it.
        for (const char* file : {"01_eff_02.tga", "blt_zab_00.tga", "blt_zab_01.tga", "01_eff_03.tga", "01_eff_houjin.tga",
                                 "02_eff_01.tga", "02_eff_02.tga", "02_eff_houjin.tga", "03_eff_01.tga", "03_eff_02.tga",
                                 "03_eff_houjin.tga", "04_eff_01.tga", "04_eff_02.tga", "04_houjin.tga"})
            if (std::filesystem::exists(pictures().path(base + file))) glows.push_back(base + file);
    }
    // Two shared pictures and one match for each of the 14 names. A missing file, or a copy in a
    // second folder, changes the count, so a glow cannot drop out of the checks unnoticed.
    EXPECT_EQ(glows.size(), 2u + 14u);
    for (const std::string& path : glows) {
        SCOPED_TRACE(path);
        const Picture p = loadPicture(pictures().path(path));
        // Only the four corner pixels are looked at, and each may reach 15 of 255 at most.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{p.width - 1, 0}, std::pair{0, p.height - 1},
                                   std::pair{p.width - 1, p.height - 1}})
            EXPECT_LT(brightness(p.at(x, y)), 16);
        int brightest = 0;
        // Searches the middle half of the rows at full width: rows 32 to 95 of a picture 128 high.
        // One pixel above 200 is enough.
        for (int y = p.height / 4; y < p.height * 3 / 4; ++y)
            for (int x = 0; x < p.width; ++x) brightest = std::max(brightest, brightness(p.at(x, y)));
        EXPECT_GT(brightest, 200);
    }
}

TEST(MaterialPictures, HitSparkCellsKeepToTheirOwnSixteenPixels)
{
    ASSERT_TRUE(pictures().written());
    const Picture p = loadPicture(pictures().path("material/effect/particle.tga"));
    // The exact size matters, as the cell offsets below are fixed numbers and must stay inside the
    // picture.
    ASSERT_EQ(p.width, 64);
    ASSERT_EQ(p.height, 32);
    for (int cell = 0; cell < 8; ++cell) {
        SCOPED_TRACE(cell);
        // Eight cells lie in two rows of four: cell 6 starts at x = 16 * 2 = 32, y = 16 * 1 = 16.
        const int x0 = 16 * (cell % 4), y0 = 16 * (cell / 4);
        int edge = 0, centre = 0;
        // k walks all four sides of the cell at once, and edge keeps the brightest pixel met.
        // Light on a side could show in the neighbouring cell when the texture is filtered.
        for (int k = 0; k < 16; ++k) {
            edge = std::max({edge, brightness(p.at(x0 + k, y0)), brightness(p.at(x0 + k, y0 + 15)), brightness(p.at(x0, y0 + k)),
                             brightness(p.at(x0 + 15, y0 + k))});
        }
        // The inner 6 x 6 pixels, offsets 5 to 10 from the cell's corner; a single one above 200
        // will do.
        for (int y = y0 + 5; y < y0 + 11; ++y)
            for (int x = x0 + 5; x < x0 + 11; ++x) centre = std::max(centre, brightness(p.at(x, y)));
        EXPECT_LT(edge, 40);
        EXPECT_GT(centre, 200);
    }
}

TEST(MaterialPictures, TheThunderBoltRisesFromTheBottomEdge)
{
    ASSERT_TRUE(pictures().written());
    const Picture p = loadPicture(pictures().path("material/effect/thunder.tga"));
    int bottom = 0;
    // Rows load from the top, so height - 1 is the bottom edge. The bolt may touch it at any x, so
    // the brightest pixel of the whole row is taken.
    for (int x = 0; x < p.width; ++x) bottom = std::max(bottom, brightness(p.at(x, p.height - 1)));
    EXPECT_GT(bottom, 200);
}

TEST(MaterialPictures, NamePlatesLeaveTheLifeBarWindowClear)
{
    ASSERT_TRUE(pictures().written());
    // The HUD draws the bar at (189, 498) and the plate at (0, 390) over it.
    for (const char* path : {"material/character/01_kesta/if_name.tga", "material/character/02_dorvia/if_name.tga",
                             "material/character/03_wenyo/namespace03.tga", "material/character/04_fiuna/namespace04.tga"}) {
        SCOPED_TRACE(path);
        const Picture p = loadPicture(pictures().path(path));
        int covered = 0;
        // The bar's place in the plate's own pixels: x is 189 - 0 and y is 498 - 390 = 108. The
        // window is 256 x 16, and any alpha above 0 inside it counts as covering the bar.
        for (int y = 108; y < 124; ++y)
            for (int x = 189; x < 445; ++x) covered += p.at(x, y)[3] != 0 ? 1 : 0;
        EXPECT_EQ(covered, 0);
        EXPECT_EQ(p.at(96, 112)[3], 255);  // the medallion
    }
}

TEST(MaterialPictures, TheSpellFrameLeavesTheSelectedCardVisible)
{
    ASSERT_TRUE(pictures().written());
    // Drawn 7 pixels above the card it frames.
    for (const char* folder : FOLDERS) {
        SCOPED_TRACE(folder);
        const Picture p = loadPicture(pictures().path(std::string("material/character/") + folder + "/if_spell_0.tga"));
        int covered = 0, frame = 0;
        // With the 7-pixel offset, frame rows 12 to 35 lie over card rows 5 to 28. Alpha up to 8
        // is let through, so a faint tint over the card passes.
        for (int y = 12; y < 36; ++y)
            for (int x = 12; x < 244; ++x) covered += p.at(x, y)[3] > 8 ? 1 : 0;
        // Row 6 must run along the frame's top bar. More than 200 of its 232 pixels have to be
        // nearly opaque, which leaves room for small gaps.
        for (int x = 12; x < 244; ++x) frame += p.at(x, 6)[3] > 200 ? 1 : 0;
        EXPECT_EQ(covered, 0);
        EXPECT_GT(frame, 200);
    }
}

TEST(MaterialPictures, ResultPicturesAreLettersOnClearGround)
{
    ASSERT_TRUE(pictures().written());
    for (const char* path : {"material/interface/battle/bt_win.tga", "material/interface/battle/bt_los.tga"}) {
        SCOPED_TRACE(path);
        const Picture p = loadPicture(pictures().path(path));
        EXPECT_EQ(p.at(1, 1)[3], 0);
        // This mirrors (1, 1) in the 512 x 256 region, so both ends of the diagonal must be clear.
        EXPECT_EQ(p.at(510, 254)[3], 0);
        int opaque = 0;
        // The box is 312 x 130, or 40560 pixels, so more than 5000 asks for about an eighth of it
        // to be fully opaque. A blank or merely tinted picture fails.
        for (int y = 60; y < 190; ++y)
            for (int x = 100; x < 412; ++x) opaque += p.at(x, y)[3] == 255 ? 1 : 0;
        EXPECT_GT(opaque, 5000);
    }
}

TEST(MaterialPictures, TheTwoColoursOfAFighterLookClearlyDifferent)
{
    ASSERT_TRUE(pictures().written());
    struct Pair {
        const char* normal;
        const char* another;
    };
    for (const Pair& pair : {Pair{"01_kesta/kesta.tga", "01_kesta/kesta_another.tga"},
                             Pair{"02_dorvia/dorvia_body.tga", "02_dorvia/dorvia_body_another.tga"},
                             Pair{"03_wenyo/wenyo_body.tga", "03_wenyo/wenyo_body_another.tga"},
                             Pair{"04_fiuna/fiuna_body.tga", "04_fiuna/fiuna_body_another.tga"}}) {
        SCOPED_TRACE(pair.normal);
        const Picture a = loadPicture(pictures().path(std::string("material/character/") + pair.normal));
        const Picture b = loadPicture(pictures().path(std::string("material/character/") + pair.another));
        // The loop below reads both pictures with one index, so their byte counts must match
        // before it starts.
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        double difference = 0.0;
        // Every fourth byte is alpha and is skipped, so a change in transparency alone does not
        // count as another colour.
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            if (i % 4 != 3) difference += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
        // Divides by the number of colour bytes, giving the mean difference per channel: bodies
        // that differ by 30 in red alone average 10 and fail. If neither picture loads, 0 / 0 is
        // not a number and is not above 20, so the check fails then as well.
        EXPECT_GT(difference / static_cast<double>(a.rgba.size() / 4 * 3), 20.0);
    }
}
