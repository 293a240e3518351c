/*
 * Checks where ContactSheet puts its panels by rendering plain coloured pictures and probing
 * single pixels at worked-out positions. GAP and CAPTION must agree with the sheet's own spacing.
 */
#include "sheet/contact_sheet.h"

#include <gtest/gtest.h>

namespace {

using material::Color;
using material::ContactSheet;
using material::Image;
using material::rgb;

constexpr int GAP = 12;
constexpr int CAPTION = 30;

void expectColour(const Image& sheet, int x, int y, Color expected)
{
    ASSERT_TRUE(sheet.contains(x, y)) << x << "," << y;
    const Color c = sheet.at(x, y);
    EXPECT_NEAR(c.r, expected.r, 1e-3) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, 1e-3) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, 1e-3) << "at " << x << "," << y;
}

}  // namespace

TEST(ContactSheet, ARowPanelStandsOnARowOfItsOwn)
{
    // Small pictures grow to 96 x 96 cells; all three would fit on one row.
    ContactSheet sheet(1000);
    sheet.add(Image(32, 32, rgb(0xFF0000)), "");
    sheet.addRow(Image(200, 50, rgb(0x00FF00)), "");
    sheet.add(Image(32, 32, rgb(0x0000FF)), "");
    const Image out = sheet.render();

    // Row two starts at 12 + 96 + 30 + 12 = 150 and row three at 150 + 50 + 30 + 12 = 242.
    const int rowTwo = GAP + 96 + CAPTION + GAP;
    const int rowThree = rowTwo + 50 + CAPTION + GAP;
    EXPECT_EQ(out.height(), rowThree + 96 + CAPTION + GAP);
    expectColour(out, GAP, GAP, rgb(0xFF0000));
    expectColour(out, GAP + 199, rowTwo + 49, rgb(0x00FF00));
    expectColour(out, GAP, rowThree, rgb(0x0000FF));
}

TEST(ContactSheet, ARowWiderThanTheSheetIsNarrowedToFit)
{
    ContactSheet sheet(500);
    sheet.addRow(Image(2000, 100, rgb(0x00FF00)), "");
    const Image out = sheet.render();

    // The room is 476, and the 20:1 picture keeps its shape: 476 / 20 gives 23 rows in whole
    // numbers.
    const int room = 500 - 2 * GAP;
    EXPECT_EQ(out.width(), 500);
    EXPECT_EQ(out.height(), GAP + room / 20 + CAPTION + GAP);
    expectColour(out, GAP + room - 1, GAP, rgb(0x00FF00));
    // One pixel past the panel the background must show, which pins the narrowed width.
    expectColour(out, GAP + room, GAP, rgb(0x2A2A30));
}
