// Where each layout puts the bar, the name plate and the cards, in which
// order and colour, and what is left out when a piece is missing.
#include <gtest/gtest.h>

#include <functional>

#include "hud_fixture.h"

namespace {

constexpr float SPLIT = 0.71428573f;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t TRAIL = 0xFFFF8080;
constexpr std::uint32_t SOLID = 0xFFFFFF80;
// Half opacity, for the two cards beside the selected one.
constexpr std::uint32_t SIDE_CARD = 0x80FFFFFF;

void expectQuads(const std::vector<HudQuad>& drawn, const std::vector<HudQuad>& expected)
{
    // A different count ends the helper here, before expected[i] could be read past its end.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "quad " << i << " " << expected[i].piece);
        EXPECT_EQ(drawn[i].piece, expected[i].piece);
        EXPECT_NEAR(drawn[i].left, expected[i].left, 1e-3f);
        EXPECT_NEAR(drawn[i].top, expected[i].top, 1e-3f);
        EXPECT_NEAR(drawn[i].width, expected[i].width, 2e-3f);
        EXPECT_NEAR(drawn[i].height, expected[i].height, 1e-3f);
        EXPECT_EQ(drawn[i].colour, expected[i].colour);
    }
}

struct LayoutCase {
    const char* name;
    std::function<int(HudPanel&)> draw;
    std::vector<HudQuad> expected;  // after a hit of 2500 on a full bar, card 0 selected
};

std::vector<LayoutCase> layoutCases()
{
    // The hit leaves lifeTarget at 7500 and lifeShown at 10000, so each solid part is three
    // quarters of its trail: 192 of 256, 384 of 512. The side cards come first, the selected one
    // over them and the overlay last. In the split layouts the side cards' scale is 0.63, which is
    // 0.7 times the 0.9 of the full panel.
    const float s = SPLIT;
    return {
        {"PlayerPanel",
         [](HudPanel& p) { return p.drawPlayerPanel(); },
         {{"gauge", 189, 498, 256, 16, TRAIL},
          {"gauge", 189, 498, 192, 16, SOLID},
          {"plate", 0, 390, 466, 207, WHITE},
          {"card2", 515, 500, 256 * 0.9f, 33 * 0.9f, SIDE_CARD},
          {"card1", 515, 540, 256 * 0.9f, 33 * 0.9f, SIDE_CARD},
          {"card0", 500, 520, 256, 33, WHITE},
          {"overlay", 500, 513, 256, 48, WHITE}}},
        {"OpponentBar",
         [](HudPanel& p) { return p.drawOpponentBar(); },
         {{"gauge", 200, 50, 512, 16, 0x80000000},
          {"gauge", 200, 50, 512, 16, TRAIL},
          {"gauge", 200, 50, 384, 16, SOLID}}},
        {"SplitUpper",
         [](HudPanel& p) { return p.drawSplitPanel(0); },
         {{"gauge", 132, 225, 256 * s, 16 * s, TRAIL},
          {"gauge", 132, 225, 192 * s, 16 * s, SOLID},
          {"plate", 0, 150, 466 * 0.7f, 207 * 0.7f, WHITE},
          {"card2", 607, 220, 256 * 0.63f, 33 * 0.63f, SIDE_CARD},
          {"card1", 607, 250, 256 * 0.63f, 33 * 0.63f, SIDE_CARD},
          {"card0", 600, 235, 256 * 0.7f, 33 * 0.7f, WHITE},
          {"overlay", 600, 230, 256 * 0.7f, 48 * 0.7f, WHITE}}},
        {"SplitLower",
         [](HudPanel& p) { return p.drawSplitPanel(1); },
         {{"gauge", 132, 525, 256 * s, 16 * s, TRAIL},
          {"gauge", 132, 525, 192 * s, 16 * s, SOLID},
          {"plate", 0, 450, 466 * 0.7f, 207 * 0.7f, WHITE},
          {"card2", 605, 520, 256 * 0.63f, 33 * 0.63f, SIDE_CARD},
          {"card1", 605, 550, 256 * 0.63f, 33 * 0.63f, SIDE_CARD},
          {"card0", 600, 535, 256 * 0.7f, 33 * 0.7f, WHITE},
          {"overlay", 600, 530, 256 * 0.7f, 48 * 0.7f, WHITE}}},
    };
}

}  // namespace

TEST_F(HudPanelTest, EachLayoutDrawsItsPiecesInOrderWhereItsTablePutsThem)
{
    loadAllImages();
    panel.applyDamage(2500);
    // Drawing leaves the life values as they are, so the one hit serves all four layouts; forget
    // keeps each layout's quads apart.
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE(c.name);
        forget();
        EXPECT_EQ(c.draw(panel), 0);
        expectQuads(drawnQuads(), c.expected);
    }
}

TEST_F(HudPanelTest, TheCardsTurnWithTheSelectionAndAUsedCardDrawsDarkInItsPlace)
{
    loadAllImages();
    // Counting round the three cards, the one two after the selection is drawn first, then the one
    // after it, then the selection itself: with 1 selected, (1 + 2) mod 3 = 0, (1 + 1) mod 3 = 2,
    // then 1.
    panel.selectedSpell = 1;
    panel.spellAvailable[0] = 1;
    panel.spellAvailable[1] = 0;
    panel.spellAvailable[2] = 0;
    panel.drawPlayerPanel();
    const std::vector<HudQuad> quads = drawnQuads();
    ASSERT_EQ(quads.size(), 7u);
    // Quads 0 to 2 are the trail, the solid part and the plate. A used card changes only the
    // colour channels to 0x30; the alpha still tells side from front, 0x80 against 0xFF.
    expectQuads({quads[3], quads[4], quads[5]}, {{"card0", 515, 500, 256 * 0.9f, 33 * 0.9f, 0x80FFFFFF},
                                                 {"card2", 515, 540, 256 * 0.9f, 33 * 0.9f, 0x80303030},
                                                 {"card1", 500, 520, 256, 33, 0xFF303030}});

    forget();
    panel.selectedSpell = 2;
    panel.drawSplitPanel(1);
    const std::vector<HudQuad> split = drawnQuads();
    ASSERT_EQ(split.size(), 7u);
    expectQuads({split[3], split[4], split[5]}, {{"card1", 605, 520, 256 * 0.63f, 33 * 0.63f, 0x80303030},
                                                 {"card0", 605, 550, 256 * 0.63f, 33 * 0.63f, 0x80FFFFFF},
                                                 {"card2", 600, 535, 256 * 0.7f, 33 * 0.7f, 0xFF303030}});
}

TEST_F(HudPanelTest, AnyOtherHalfDrawsNothing)
{
    loadAllImages();
    // An unknown half is not an error: the call returns 0, as a drawn one does.
    for (int half : {-1, 2, 7}) {
        EXPECT_EQ(panel.drawSplitPanel(half), 0);
        EXPECT_TRUE(drawnQuads().empty()) << half;
    }
}

TEST_F(HudPanelTest, AnImageThatDoesNotLoadIsLeftOutAndTheRestStillDraws)
{
    loadAllImages();
    // Both slots held an image until now. The failed load must drop it, or the old plate and card
    // would still be drawn.
    panel.loadImage(HUD_IMAGE_NAME_PLATE, files.file("missing.tga").c_str(), 0, 0, 466, 207);
    panel.loadImage(HUD_IMAGE_FIRST_CARD + 1, files.file("missing.tga").c_str(), 0, 0, 256, 33);
    for (const auto& draw : {std::function<int()>([&] { return panel.drawPlayerPanel(); }),
                             std::function<int()>([&] { return panel.drawSplitPanel(0); })}) {
        forget();
        EXPECT_EQ(draw(), 0);
        std::vector<std::string> pieces;
        for (const HudQuad& quad : drawnQuads()) pieces.push_back(quad.piece);
        EXPECT_EQ(pieces, (std::vector<std::string>{"gauge", "gauge", "card2", "card0", "overlay"}));
    }
}

TEST_F(HudPanelTest, ASlotNeverLoadedShowsNothingRatherThanTheImageDrawnBeforeIt)
{
    // The overlay slot is the one left out. The slots share one sprite, and the overlay comes
    // right after card0, so a sprite still set to card0's region would show that card a second
    // time.
    for (int slot : {HUD_IMAGE_NAME_PLATE, HUD_IMAGE_FIRST_CARD, HUD_IMAGE_FIRST_CARD + 1, HUD_IMAGE_FIRST_CARD + 2})
        loadImage(slot);
    panel.drawPlayerPanel();
    std::vector<std::string> pieces;
    for (const HudQuad& quad : drawnQuads()) pieces.push_back(quad.piece);
    EXPECT_EQ(pieces, (std::vector<std::string>{"gauge", "gauge", "plate", "card2", "card1", "card0"}));
}

TEST_F(HudPanelTest, ABarPartBelowZeroIsDrawnWithoutLength)
{
    loadAllImages();
    // Both parts stay in the list as quads of zero width, so the order backing, trail, solid part
    // holds; a negative length would turn the quad over to the left of its start.
    panel.lifeShown = -400;
    panel.lifeTarget = -1;
    panel.drawOpponentBar();
    const std::vector<HudQuad> gauge = drawnQuadsOf("gauge");
    ASSERT_EQ(gauge.size(), 3u);
    EXPECT_FLOAT_EQ(gauge[0].width, 512);
    EXPECT_FLOAT_EQ(gauge[1].width, 0);
    EXPECT_FLOAT_EQ(gauge[2].width, 0);
}

TEST_F(HudPanelTest, ASelectionOutsideTheThreeCardsDrawsOnlyTheCardsThatExist)
{
    loadAllImages();
    panel.selectedSpell = 4;  // (4 + 2) mod 3 = 0 is a card; 5 mod 3 = 2 too; 4 is none
    panel.drawPlayerPanel();
    std::vector<std::string> pieces;
    for (const HudQuad& quad : drawnQuads()) pieces.push_back(quad.piece);
    // The overlay does not depend on the front card: it is drawn although no card lies inside it.
    EXPECT_EQ(pieces, (std::vector<std::string>{"gauge", "gauge", "plate", "card0", "card2", "overlay"}));
}
