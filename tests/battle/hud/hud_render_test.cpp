// Both battle layouts of the HUD drawn by the real back end, headless, with
// the generated interface images and a hit on each bar so that the trailing
// part shows; checked in the pixels of the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/hud/hud_panel.h"
#include "media/graphics/texture.h"
#include "platform/gfx/device_constants.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "test_paths.h"

using namespace plat::gfx;

namespace {

constexpr Rgb GREY{128, 128, 128};
constexpr Rgb SOLID{255, 255, 128};
constexpr Rgb TRAIL{255, 128, 128};

class HudRender : public RealGraphicsTest {
protected:
    // A panel with one character's five images, as the set-up loads them.
    void build(HudPanel& panel, const std::string& folder, const char* namePlate)
    {
        ASSERT_EQ(panel.createGraphics(graphics.get()), 0);
        const std::string base = dataDir() + "/material/character/" + folder + "/";
        const std::string files[HUD_IMAGE_COUNT] = {base + namePlate, base + "if_spell_0.tga", base + "if_spell_1.tga",
                                                    base + "if_spell_2.tga", base + "if_spell_3.tga"};
        const float heights[HUD_IMAGE_COUNT] = {207, 48, 33, 33, 33};
        for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot) {
            panel.loadImage(slot, files[slot].c_str(), 0, 0, slot == 0 ? 466.0f : 256.0f, heights[slot]);
            ASSERT_NE(panel.textures[slot]->getTexture(), nullptr) << files[slot];
        }
    }
    // Player 1 with the first character's cards: only card 2, selected; a
    // hit of 3000 and 100 frames, so the trail has drained 160.
    void buildPlayerOne()
    {
        build(one, "01_kesta", "if_name.tga");
        one.spellAvailable[0] = one.spellAvailable[1] = 0;
        one.selectedSpell = 2;
        one.applyDamage(3000);
        for (int i = 0; i < 100; ++i) one.drainLifeBar();
        ASSERT_EQ(one.lifeShown, 9840);
    }
    // Player 2 with the second character's cards, none usable; a hit of
    // 4500 and 80 frames.
    void buildPlayerTwo()
    {
        build(two, "02_dorvia", "if_name.tga");
        two.spellAvailable[0] = two.spellAvailable[1] = two.spellAvailable[2] = 0;
        two.applyDamage(4500);
        for (int i = 0; i < 80; ++i) two.drainLifeBar();
        ASSERT_EQ(two.lifeShown, 9920);
    }
    void clearView(int top, int height)
    {
        camera->setViewport(0, top, 800, height, 0.0f, 1.0f);
        graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF808080, 1.0f, 0);
    }
    void finish(const char* png)
    {
        graphics->endScene();
        readBack();
        EXPECT_FALSE(savePngArtifact(png, 800, 600, pixels).empty());
        graphics->present(nullptr, nullptr, nullptr, nullptr);
    }
    struct Probe {
        int x;
        Rgb colour;
    };
    void expectRow(int y, std::initializer_list<Probe> probes) const
    {
        for (const Probe& p : probes) expectColour(p.x, y, p.colour);
    }
    // How many pixels of the rectangle are not the cleared grey.
    int notGrey(int left, int top, int right, int bottom) const
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const Rgb c = at(x, y);
                count += (c.r != 128 || c.g != 128 || c.b != 128) ? 1 : 0;
            }
        return count;
    }
    // The brightest channel found in the rectangle.
    int brightest(int left, int top, int right, int bottom) const
    {
        int most = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const Rgb c = at(x, y);
                most = std::max({most, c.r, c.g, c.b});
            }
        return most;
    }

    HudPanel one;
    HudPanel two;
};

}  // namespace

TEST_F(HudRender, TheOneViewShowsPlayerOnesPanelAtTheBottomAndTheComputersLongBarAtTheTop)
{
    buildPlayerOne();
    buildPlayerTwo();
    graphics->beginScene();
    clearView(0, 600);
    EXPECT_EQ(one.drawPlayerPanel(), 0);
    EXPECT_EQ(two.drawOpponentBar(), 0);
    finish("hud_one_view.png");

    // Player 1's bar from (189, 498): solid to 7000 (x 368), trail to 9840
    // (x 440), then the plate's clear window.
    expectRow(506, {{195, SOLID}, {360, SOLID}, {380, TRAIL}, {438, TRAIL}, {443, GREY}});
    EXPECT_GT(notGrey(60, 470, 130, 540), 4000);  // the plate's medallion
    // The computer's bar from (200, 50), 512 long: solid to 5500 (x 481),
    // trail to 9920 (x 707), translucent black backing to x 712.
    expectRow(58, {{205, SOLID}, {475, SOLID}, {490, TRAIL}, {705, TRAIL}, {710, Rgb{64, 64, 64}}, {714, GREY}});
    expectColour(400, 47, GREY);
    expectColour(400, 67, GREY);
    // The selected, usable card inside its frame; the used cards beside it
    // are dark and half transparent.
    EXPECT_GT(brightest(512, 525, 744, 549), 200);
    EXPECT_LT(brightest(520, 502, 740, 511), 100);
    EXPECT_LT(brightest(520, 560, 740, 568), 100);
    expectColour(780, 300, GREY);
}

TEST_F(HudRender, TheSplitScreenShowsASmallerPanelInEachHalf)
{
    buildPlayerOne();
    buildPlayerTwo();
    graphics->beginScene();
    clearView(0, 300);
    EXPECT_EQ(one.drawSplitPanel(0), 0);
    clearView(300, 300);
    EXPECT_EQ(two.drawSplitPanel(1), 0);
    finish("hud_split_screen.png");

    // Bars at 5/7: player 1 from (132, 225), solid to x 260, trail to x 311;
    // player 2 from (132, 525), solid to x 232, trail to x 313, where the
    // plate's frame already covers it.
    expectRow(230, {{136, SOLID}, {255, SOLID}, {266, TRAIL}, {309, TRAIL}});
    expectRow(530, {{136, SOLID}, {228, SOLID}, {238, TRAIL}, {305, TRAIL}});
    // Name plates at (0, 150) and (0, 450), 0.7 of their size, their
    // medallions around (67, 228) and (67, 528).
    EXPECT_GT(notGrey(45, 205, 90, 250), 1900);
    EXPECT_GT(notGrey(45, 505, 90, 550), 1900);
    // Player 1's selected card is usable, every card of player 2 is used.
    EXPECT_GT(brightest(609, 239, 770, 256), 200);
    EXPECT_LT(brightest(609, 539, 770, 556), 100);
    // Nothing of either panel lies in the middle of the screen.
    EXPECT_EQ(notGrey(330, 100, 590, 500), 0);
}
