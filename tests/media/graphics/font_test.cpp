/*
 * Checks how a font stores its description and text, and how a text sprite turns that text into a
 * textured quad. The sprite reads its line through the font, which keeps following the caller's
 * buffer, so the tests edit that buffer between draws and watch the recorded platform calls for
 * the effect.
 */
#include "media/graphics/font.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_graphics.h"
#include "media/graphics/text_sprite.h"
#include "platform/win/gdi_constants.h"

using namespace plat::win;

namespace {

class FontTest : public FakeGraphicsTest {
protected:
    // The base fixture has already made the device, so the scene can open here and the draws of
    // each test fall inside it.
    FontTest() { graphics->beginScene(); }

    // The caller owns the result. The height is always 32, and the width is that of one half-width
    // cell; a full-width character takes two.
    Font* gothic(std::uint32_t width, const char* face = "ＭＳ ゴシック")
    {
        return new Font(device(), face, width, 32, FW_DONTCARE, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        ANTIALIASED_QUALITY, VARIABLE_PITCH);
    }
};

}  // namespace

TEST_F(FontTest, TheDescriptionHoldsTheArgumentsAndAFaceNameOfAtMost31Characters)
{
    // 40 characters overrun the face name, which keeps 31 and leaves the last place of its 32 for
    // the terminator.
    const std::string longName(40, 'F');
    const struct {
        std::string face;
        std::string stored;
    } cases[] = {{"ＭＳ ゴシック", "ＭＳ ゴシック"}, {longName, longName.substr(0, 31)}, {"", ""}};
    for (const auto& c : cases) {
        std::unique_ptr<Font> font(gothic(24, c.face.c_str()));
        EXPECT_EQ(std::string(font->description.faceName), c.stored);
        EXPECT_EQ(font->description.height, 32);
        EXPECT_EQ(font->description.width, 24u);
        EXPECT_EQ(font->description.quality, ANTIALIASED_QUALITY);
        EXPECT_EQ(font->description.pitchAndFamily, VARIABLE_PITCH);
        EXPECT_NE(font->font, nullptr);
    }
}

TEST_F(FontTest, CreationFailures)
{
    // A null device leaves an object without a font that create() can still be tried on: -1
    // reports the missing device, -2 a refusal by the platform.
    Font font(nullptr, "x", 24, 32, 0, 0, 0, 0, 0, 4, 2);
    EXPECT_EQ(font.device, nullptr);
    EXPECT_EQ(font.create(nullptr, "x", 24, 32, 0, 0, 0, 0, 0, 4, 2), -1);
    host.faults().failOnce("D3DXCreateFontIndirect");
    EXPECT_EQ(font.create(device(), "x", 24, 32, 0, 0, 0, 0, 0, 4, 2), -2);
    EXPECT_EQ(font.font, nullptr);
    EXPECT_EQ(font.setText(nullptr), -1);
}

TEST_F(FontTest, ATextSpriteDrawsTheLineInHalfAndFullWidthCells)
{
    std::unique_ptr<Font> font(gothic(24));
    char text[] = "NPC対戦";
    ASSERT_EQ(font->setText(text), 0);
    TextSprite sprite(device(), font.get());
    sprite.setPosition(300, 200);
    sprite.setColour(255, 255, 255, 0);
    host.log().clear();
    EXPECT_EQ(sprite.draw(), 0);

    const auto drawTexts = calls("Font.DrawText");
    ASSERT_EQ(drawTexts.size(), 1u);
    EXPECT_EQ(std::get<std::string>(drawTexts[0].args.at(2)), "NPC対戦");
    // The length passed on counts bytes, so each Japanese character adds more than one.
    EXPECT_EQ(intArg(drawTexts[0], 3), static_cast<std::int64_t>(std::string(text).size()));
    EXPECT_EQ(intArg(drawTexts[0], 5), DT_SINGLELINE);
    ASSERT_EQ(host.gfx().draws().size(), 1u);
    const auto& quad = host.gfx().draws()[0].vertices;
    // Three half-width cells of 24 and two full-width ones of 48, 32 high.
    EXPECT_FLOAT_EQ(quad[0].position.x, 300.0f);
    EXPECT_FLOAT_EQ(quad[0].position.y, 200.0f);
    EXPECT_FLOAT_EQ(quad[2].position.x, 300.0f + 3 * 24 + 2 * 48);
    EXPECT_FLOAT_EQ(quad[2].position.y, 232.0f);
    // The colour packs as alpha, red, green, blue, so the final 0 clears blue alone.
    EXPECT_EQ(quad[0].diffuse, 0xFFFFFF00u);

    // The caller changes the string in place; the next draw follows it.
    text[0] = 'X';
    host.log().clear();
    EXPECT_EQ(sprite.draw(), 0);
    EXPECT_EQ(std::get<std::string>(calls("Font.DrawText").at(0).args.at(2)), "XPC対戦");
}

TEST_F(FontTest, TheLineIsRasterisedAgainOnlyWhenTheTextChanges)
{
    std::unique_ptr<Font> font(gothic(32));
    std::string text = "VS";
    font->setText(text.c_str());
    TextSprite sprite(device(), font.get());
    host.log().clear();
    sprite.draw();
    sprite.draw();
    EXPECT_EQ(host.log().count("CreateTexture"), 1u);
    // The new text is as long as the old, so the string keeps its buffer and the pointer given to
    // setText stays good.
    text = "AB";
    sprite.draw();
    EXPECT_EQ(host.log().count("CreateTexture"), 2u);
    // Two half-width cells of 32, starting at x 0, end at 64.
    EXPECT_EQ(host.gfx().draws().back().vertices[2].position.x, 64.0f);
}

TEST_F(FontTest, WithoutTextOrFontNothingIsDrawn)
{
    std::unique_ptr<Font> font(gothic(24));
    TextSprite noText(device(), font.get());
    // A font without text, or with an empty one, counts as success with nothing to draw; a missing
    // font is the error -5.
    EXPECT_EQ(noText.draw(), 0);
    TextSprite noFont(device(), nullptr);
    EXPECT_EQ(noFont.draw(), -5);
    char empty[] = "";
    font->setText(empty);
    EXPECT_EQ(noText.draw(), 0);
    EXPECT_TRUE(host.gfx().draws().empty());
}

TEST_F(FontTest, DeletingATextSpriteReleasesItsPlatformSprite)
{
    std::unique_ptr<Font> font(gothic(24));
    // Deleting through the base pointer must still run the whole clean-up. The font stays with the
    // test, which releases it separately afterwards.
    Sprite* sprite = new TextSprite(device(), font.get());
    delete sprite;
    EXPECT_EQ(host.log().count("~Sprite"), 1u);
    font.reset();
    EXPECT_EQ(host.log().count("~Font"), 1u);
}
