// A panel's making, loading and release: the gauge it builds, how images
// are loaded and cut, and that every failure leaves a panel that still draws
// what it has.
#include "battle/hud/hud_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/gfx/device_constants.h"

namespace {

// The state shared by a new panel, a freshly created one and a released one, so the tests of all
// three compare with the same values.
void expectFreshPanel(const HudPanel& panel)
{
    EXPECT_EQ(panel.lifeTarget, 10000);
    EXPECT_EQ(panel.lifeShown, 10000);
    EXPECT_EQ(panel.lifeBarDelay, 0);
    EXPECT_EQ(panel.selectedSpell, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(panel.spellAvailable[k], 1) << k;
        EXPECT_EQ(panel.spellDuration[k], 0) << k;
    }
}

void expectNothingHeld(const HudPanel& panel)
{
    EXPECT_EQ(panel.textures, nullptr);
    EXPECT_EQ(panel.regions, nullptr);
    EXPECT_EQ(panel.sprite, nullptr);
    EXPECT_EQ(panel.gaugeTexture, nullptr);
    EXPECT_EQ(panel.gaugeRegion, nullptr);
    EXPECT_EQ(panel.gaugeSprite, nullptr);
}

void dirty(HudPanel& panel)
{
    // Leaves lifeTarget at 8766 and the delay at 60; with the three fields below, a reset that
    // forgets one of them shows up in expectFreshPanel.
    panel.applyDamage(1234);
    panel.selectedSpell = 2;
    panel.spellAvailable[1] = 0;
    panel.spellDuration[2] = 1200;
}

}  // namespace

TEST(HudPanelState, ANewPanelHasAFullBarEveryCardReadyAndNothingMade)
{
    HudPanel panel;
    expectFreshPanel(panel);
    expectNothingHeld(panel);
}

TEST_F(HudPanelTest, CreateGraphicsMakesFiveEmptySlotsAndAnOpaqueWhiteGauge)
{
    // The fixture's own panel is already made, so a second one is built after forget to have its
    // calls alone in the log.
    HudPanel made;
    forget();
    EXPECT_EQ(made.createGraphics(graphics.get()), 0);

    const auto created = calls("D3DXCreateTexture");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(intArg(created[0], 1), 256);
    EXPECT_EQ(intArg(created[0], 2), 16);
    EXPECT_EQ(intArg(created[0], 3), 1);
    EXPECT_EQ(intArg(created[0], 5), plat::gfx::D3DFMT_A8R8G8B8);
    const auto locks = calls("LockRect");
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(intArg(locks.back(), locks.back().args.size() - 1), plat::gfx::D3DLOCK_DISCARD);
    EXPECT_EQ(calls("UnlockRect").size(), 1u);
    EXPECT_TRUE(calls("D3DXCreateTextureFromFileEx").empty());

    ASSERT_NE(made.gaugeTexture, nullptr);
    void* bits = nullptr;
    std::int32_t pitch = 0;
    // The lock made by createGraphics was counted above, so this one for reading the pixels does
    // not disturb the check.
    ASSERT_EQ(made.gaugeTexture->lock(&bits, &pitch, nullptr, 0, 0), 0);
    int white = 0;
    // The pitch may be wider than a row's 1024 bytes, so each row is counted by itself. 16 rows of
    // 256 pixels with four bytes give 16384, and a byte of 255 in every channel means white and
    // fully opaque.
    for (int row = 0; row < 16; ++row) {
        const auto* line = static_cast<const std::uint8_t*>(bits) + row * pitch;
        white += static_cast<int>(std::count(line, line + 256 * 4, std::uint8_t{255}));
    }
    made.gaugeTexture->unlock(0);
    EXPECT_EQ(white, 16384);

    ASSERT_NE(made.gaugeRegion, nullptr);
    plat::win::Rect rect;
    made.gaugeRegion->getRect(&rect);
    EXPECT_EQ(rect, (plat::win::Rect{0, 0, 256, 16}));
    ASSERT_NE(made.gaugeSprite, nullptr);
    EXPECT_EQ(made.gaugeSprite->region, made.gaugeRegion);

    ASSERT_NE(made.textures, nullptr);
    ASSERT_NE(made.regions, nullptr);
    // A slot has its texture object from the start, but no image in it and no region; both come
    // with loadImage.
    for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot) {
        ASSERT_NE(made.textures[slot], nullptr) << slot;
        EXPECT_EQ(made.textures[slot]->device, device()) << slot;
        EXPECT_EQ(made.textures[slot]->getTexture(), nullptr) << slot;
        EXPECT_EQ(made.regions[slot], nullptr) << slot;
    }
    ASSERT_NE(made.sprite, nullptr);
    EXPECT_EQ(made.sprite->device, device());
    // One sprite for the gauge and one shared by the five images.
    EXPECT_EQ(calls("D3DXCreateSprite").size(), 2u);
    expectFreshPanel(made);
}

TEST_F(HudPanelTest, CreateGraphicsAgainFreesTheOldPiecesAndStartsAFreshBar)
{
    // Loaded images and changed state give the second createGraphics something to free and to
    // reset.
    loadAllImages();
    dirty(panel);
    forget();
    EXPECT_EQ(panel.createGraphics(graphics.get()), 0);
    // The gauge and the five loaded images; the two sprites.
    EXPECT_EQ(calls("~Texture").size(), 6u);
    EXPECT_EQ(calls("~Sprite").size(), 2u);
    expectFreshPanel(panel);
    for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot) EXPECT_EQ(panel.regions[slot], nullptr);
}

TEST_F(HudPanelTest, LoadImageUsesOneMipLevelNoColourKeyAndCutsTheRegionInWholePixels)
{
    // Each number is cut to whole pixels before the sum: left 1 plus width 400 gives 401. Adding
    // first would give 402.89 and a right edge of 402.
    EXPECT_EQ(panel.loadImage(0, imageFile(0).c_str(), 1.9f, 2.5f, 400.99f, 150.2f), 0);
    const auto loads = calls("D3DXCreateTextureFromFileEx");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(std::get<std::string>(loads[0].args.at(1)), imageFile(0));
    EXPECT_EQ(intArg(loads[0], 4), 1);   // mip levels
    EXPECT_EQ(intArg(loads[0], 10), 0);  // colour key
    ASSERT_NE(panel.regions[0], nullptr);
    EXPECT_EQ(panel.regions[0]->getTexture(), panel.textures[0]);
    plat::win::Rect rect;
    panel.regions[0]->getRect(&rect);
    EXPECT_EQ(rect, (plat::win::Rect{1, 2, 401, 152}));
    EXPECT_EQ(panel.textures[0]->getWidth(), 466u);

    // Loading the slot again replaces both the image and its region.
    forget();
    EXPECT_EQ(panel.loadImage(0, imageFile(1).c_str(), 0, 0, 256, 48), 0);
    EXPECT_EQ(calls("~Texture").size(), 1u);
    panel.regions[0]->getRect(&rect);
    EXPECT_EQ(rect, (plat::win::Rect{0, 0, 256, 48}));
    EXPECT_EQ(panel.textures[0]->getWidth(), 256u);
}

TEST_F(HudPanelTest, LoadImageRefusesSlotsOutsideTheFiveAndPanelsWithoutGraphics)
{
    // The file exists, so the refusal comes from the slot alone; 5 is the first index past the
    // last image. The result is -1 for a bad slot and -2 for a panel on which createGraphics has
    // not run, and in both cases no file is read.
    EXPECT_EQ(panel.loadImage(-1, imageFile(0).c_str(), 0, 0, 466, 207), -1);
    EXPECT_EQ(panel.loadImage(5, imageFile(0).c_str(), 0, 0, 466, 207), -1);
    HudPanel bare;
    EXPECT_EQ(bare.loadImage(0, imageFile(0).c_str(), 0, 0, 466, 207), -2);
    EXPECT_TRUE(calls("D3DXCreateTextureFromFileEx").empty());
}

TEST_F(HudPanelTest, ReleaseFreesEverythingAndLeavesAPanelThatCanBeMadeAgain)
{
    loadAllImages();
    dirty(panel);
    forget();
    panel.release();
    EXPECT_EQ(calls("~Texture").size(), 6u);
    EXPECT_EQ(calls("~Sprite").size(), 2u);
    expectFreshPanel(panel);
    expectNothingHeld(panel);
    // A second release and a draw find nothing held and must do no harm.
    panel.release();
    EXPECT_EQ(panel.drawPlayerPanel(), 0);
    EXPECT_TRUE(drawnQuads().empty());

    EXPECT_EQ(panel.createGraphics(graphics.get()), 0);
    loadAllImages();
    forget();
    panel.drawPlayerPanel();
    // Trail, solid part, plate, three cards and overlay.
    EXPECT_EQ(drawnQuads().size(), 7u);
}

TEST_F(HudPanelTest, APanelWithoutGraphicsOrDeviceDrawsNothingAndCountsLifeAllTheSame)
{
    // The null target stands for a panel made without a device: its slots exist, so loadImage
    // returns 0 and not -2. For the other, createGraphics is never called and the pointers stay
    // null.
    for (GraphicsDevice* target : {static_cast<GraphicsDevice*>(nullptr), graphics.get()}) {
        HudPanel bare;
        if (target == nullptr) {
            EXPECT_EQ(bare.createGraphics(nullptr), 0);
            EXPECT_EQ(bare.loadImage(0, imageFile(0).c_str(), 0, 0, 466, 207), 0);
        }
        bare.applyDamage(500);
        bare.drainLifeBar();
        EXPECT_EQ(bare.drawPlayerPanel(), 0);
        EXPECT_EQ(bare.drawOpponentBar(), 0);
        EXPECT_EQ(bare.drawSplitPanel(0), 0);
        EXPECT_EQ(bare.drawSplitPanel(1), 0);
        EXPECT_EQ(bare.lifeTarget, 9500);
        EXPECT_EQ(bare.lifeBarDelay, 59);
    }
    EXPECT_TRUE(host.gfx().draws().empty());
}

TEST_F(HudPanelTest, APieceWhoseGraphicsCannotBeMadeIsLeftOutAndTheRestStillDraws)
{
    struct Case {
        const char* failing;  // the first such call fails: the gauge's texture, the image sprite
        std::vector<std::string> pieces;  // of the player panel, then the opponent bar
    };
    const std::vector<std::string> images{"plate", "card1", "card0", "card2", "overlay"};
    const std::vector<std::string> bars{"gauge", "gauge", "gauge", "gauge", "gauge"};
    for (const Case& c : {Case{"D3DXCreateTexture", images}, Case{"D3DXCreateSprite", bars}}) {
        SCOPED_TRACE(c.failing);
        // createGraphics still returns 0 when one call fails. The image files load through another
        // call, D3DXCreateTextureFromFileEx, so the first fault touches only the gauge.
        host.faults().failOnce(c.failing);
        EXPECT_EQ(panel.createGraphics(graphics.get()), 0);
        // Set after createGraphics, which puts the selection back to 0. With 2 selected the cards
        // come as 1, 0, 2.
        panel.selectedSpell = 2;
        loadAllImages();
        forget();
        panel.drawPlayerPanel();
        // Without the gauge texture this adds nothing; without the image sprite it adds three
        // gauge quads to the player panel's two.
        panel.drawOpponentBar();
        std::vector<std::string> pieces;
        for (const HudQuad& quad : drawnQuads()) pieces.push_back(quad.piece);
        EXPECT_EQ(pieces, c.pieces);
    }
}
