// Wenyo built by her set-up on the real back end, headless, and drawn the
// way the battle draws a fighter and her bullets: placed, queued and drawn
// with the idle motion and the doll's loop running.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/launcher.h"
#include "characters/common/character_render.h"
#include "characters/wenyo/wenyo_actor.h"
#include "characters/wenyo/wenyo_character.h"
#include "media/graphics/draw_list.h"
#include "platform/gfx/render_states.h"
#include "png_artifact.h"

using namespace plat::gfx;

namespace {

constexpr Color BACKGROUND = 0xFF303848;

// The pixels of a rectangle that some condition picks, and where they lie.
struct Area {
    int pixels = 0;
    int x0 = 800, y0 = 600, x1 = -1, y1 = -1;
    void add(int x, int y)
    {
        ++pixels;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    int centreX() const { return (x0 + x1) / 2; }
    int centreY() const { return (y0 + y1) / 2; }
};

bool isBackground(const Rgb& c) { return std::abs(c.r - 0x30) + std::abs(c.g - 0x38) + std::abs(c.b - 0x48) < 12; }

class WenyoCharacterRender : public CharacterRenderTest<WenyoCharacter> {
protected:
    WenyoActor& wenyo(int p) { return static_cast<WenyoActor&>(fighter(p)); }
    // Where the bullets read their owner from, as the battle frame writes it.
    void place(int p, float x, float z, float heading)
    {
        PlayerActor& actor = fighter(p);
        actor.status.x = x;
        actor.status.z = z;
        actor.heading = heading;
        actor.status.facing = heading;
        poses[p] = PoseRecord{x, 0, z, heading};
    }

    // One battle frame's drawing: both fighters, then every bullet; with
    // `still` nothing moves and the list is kept for another look.
    void drawFrame(bool still = false)
    {
        graphics->beginScene();
        graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
        // The bullets and the circle take their colour from the stage's
        // ambient.
        graphics->setRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
        for (int p = 0; p < 2; ++p) {
            fighter(p).placeModel();
            fighter(p).draw(&drawList);
            bullets[p]->drawAll();
        }
        if (still) {
            drawList.drawAllStill();
            drawList.clear();
        } else {
            drawList.drawAll();
        }
        graphics->endScene();
        readBack();
        graphics->present(nullptr, nullptr, nullptr, nullptr);
    }
    void runFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            drawFrame();
            for (int p = 0; p < 2; ++p) {
                barrages[p]->updateAll();
                bullets[p]->updateAll();
            }
        }
    }

    template <class Pick>
    Area area(int x0, int y0, int x1, int y1, Pick pick) const
    {
        Area a;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pick(x, y)) a.add(x, y);
        return a;
    }
    Area covered(int x0, int y0, int x1, int y1) const
    {
        return area(x0, y0, x1, y1, [this](int x, int y) { return !isBackground(at(x, y)); });
    }

};

}  // namespace

// The battle's first view from behind player 1, who has just thrown her
// three rings: thirty orbs circle her while she and her doll idle, and
// player 2 in the other colours stands small at the far side.
TEST_F(WenyoCharacterRender, BothPlayersAtTheStartWithPlayerOnesRings)
{
    place(0, 0, 20, 0);
    place(1, 0, -20, 180);
    camera->setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.0f);
    fighter(0).level = 2;
    ASSERT_EQ(fighter(0).fireSpecial(), 0);
    runFrames(40);
    drawFrame();
    EXPECT_FALSE(savePngArtifact("wenyo_battle_start.png", 800, 600, pixels).empty());

    const Area player1 = covered(370, 300, 430, 430);
    const Area player2 = covered(385, 195, 415, 240);
    EXPECT_GT(player1.pixels, 800);
    EXPECT_GT(player2.pixels, 30);
    EXPECT_LT(player2.pixels, player1.pixels / 5);
    // The rings reach 2 to 4 units to either side of her.
    const Area left = covered(0, 250, 360, 450);
    const Area right = covered(440, 250, 800, 450);
    EXPECT_GT(left.pixels, 300);
    EXPECT_GT(right.pixels, 300);
    EXPECT_TRUE(isBackground(at(4, 4)));
}

// Close in front of her: the doll floats beside her shoulder. The same
// still frame drawn without it shows exactly where it is.
TEST_F(WenyoCharacterRender, TheDollFloatsBesideHerShoulder)
{
    place(0, 0, 0, 180);
    place(1, 0, -60, 180);
    camera->setLookAt(0.0f, 1.3f, 4.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    runFrames(30);
    drawFrame(true);
    EXPECT_FALSE(savePngArtifact("wenyo_with_doll.png", 800, 600, pixels).empty());
    const std::vector<std::uint8_t> withDoll = pixels;

    ModelInstance* doll = wenyo(0).companionModel;
    wenyo(0).companionModel = nullptr;
    drawFrame(true);
    wenyo(0).companionModel = doll;

    const Area body = covered(0, 0, 800, 600);
    const Area dollOnly = area(0, 0, 800, 600, [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
        return std::abs(withDoll[i] - pixels[i]) + std::abs(withDoll[i + 1] - pixels[i + 1]) +
                   std::abs(withDoll[i + 2] - pixels[i + 2]) >
               24;
    });
    EXPECT_GT(body.pixels, 8000);
    // About 0.2 units tall, 0.42 to the side of her and at 1.02 up, seen
    // from 4 units: a small figure some 60 pixels beside her middle.
    EXPECT_GT(dollOnly.pixels, 150);
    EXPECT_LT(dollOnly.pixels, 3000);
    EXPECT_GT(std::abs(dollOnly.centreX() - 400), 30);
    EXPECT_LT(std::abs(dollOnly.centreX() - 400), 110);
    EXPECT_GT(dollOnly.centreY(), 240);
    EXPECT_LT(dollOnly.centreY(), 340);
    EXPECT_LT(dollOnly.x1 - dollOnly.x0, 80);
}
