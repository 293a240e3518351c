// The fourth character built by her set-up on the real back end, headless,
// drawn the way a one-view battle frame draws a fighter and her bullets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/player_actor.h"
#include "characters/common/character_render.h"
#include "characters/fiuna/fiuna_character.h"
#include "platform/crt/rand.h"
#include "platform/gfx/render_states.h"
#include "png_artifact.h"

using namespace plat::gfx;

namespace {

constexpr Color BACKGROUND = 0xFF101018;
constexpr Rgb BACKGROUND_RGB{0x10, 0x10, 0x18};

struct Box {
    int x0, y0, x1, y1;
};

// Player 1's fighter, and player 2's when asked for, built as the battle
// builds them.
class FiunaRender : public CharactersOnTheRealDevice<FiunaCharacter> {
protected:
    PlayerActor& build(int p, ColourVariant variant, float x, float z, float heading)
    {
        CharactersOnTheRealDevice::build(p, variant);
        PlayerActor& actor = fighter(p);
        EXPECT_NE(actor.status.graphic, nullptr);
        actor.status.x = x;
        actor.status.z = z;
        actor.heading = heading;
        poses[p] = PoseRecord{x, 0.0f, z, heading};
        return actor;
    }

    // Player 1 stands at (0, 0, 20) facing 0 when the battle starts.
    void behindPlayer1() { camera->setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.0f); }

    void draw(const char* png)
    {
        graphics->beginScene();
        graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
        graphics->setRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
        // The quads take their colour from the ambient light the stage leaves.
        graphics->setRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
        for (FiunaCharacter& c : characters) {
            if (c.actor == nullptr) continue;
            c.actor->placeModel();
            c.actor->draw(&drawList);
        }
        for (BulletManager* list : bullets)
            if (list != nullptr) list->drawAll();
        drawList.drawAll();
        graphics->endScene();
        readBack();
        EXPECT_FALSE(savePngArtifact(png, 800, 600, pixels).empty());
        graphics->present(nullptr, nullptr, nullptr, nullptr);
    }

    int lit(const Box& b) const
    {
        int n = 0;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) {
                const Rgb c = at(x, y);
                if (std::abs(c.r - BACKGROUND_RGB.r) + std::abs(c.g - BACKGROUND_RGB.g) +
                        std::abs(c.b - BACKGROUND_RGB.b) > 24)
                    ++n;
            }
        return n;
    }
    Rgb mean(const Box& b) const
    {
        long r = 0, g = 0, bl = 0, n = 0;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) {
                const Rgb c = at(x, y);
                if (c.r == BACKGROUND_RGB.r && c.g == BACKGROUND_RGB.g && c.b == BACKGROUND_RGB.b) continue;
                r += c.r;
                g += c.g;
                bl += c.b;
                ++n;
            }
        if (n == 0) return Rgb{0, 0, 0};
        return Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(bl / n)};
    }
};

constexpr Box WHOLE{0, 0, 799, 599};
// Where player 1 stands in the battle view: below the middle of the screen.
constexpr Box FIGHTER{340, 280, 460, 440};

}  // namespace

TEST_F(FiunaRender, HerFighterStandsInTheBattleViewAndFillsItWithShotsAndMines)
{
    behindPlayer1();
    build(0, COLOUR_NORMAL, 0.0f, 20.0f, 0.0f);
    draw("fiuna_fighter_battle_view.png");
    const int fighter = lit(FIGHTER);
    EXPECT_GT(fighter, 600);
    // Nothing but her: everything outside her place is the clear colour.
    EXPECT_EQ(lit(WHOLE), fighter);

    // Half a second of every level of shots and mines at once.
    plat::crt::srand(3);
    PlayerActor& actor = *characters[0].actor;
    for (int frame = 0; frame < 30; ++frame) {
        for (const LauncherGroup* group : {&actor.shotLaunchers, &actor.specialLaunchers})
            for (std::uint32_t level = 0; level < group->count; ++level) {
                group->at(level)->countDown();
                group->at(level)->launch();
            }
        barrages[0]->updateAll();
        bullets[0]->updateAll();
    }
    draw("fiuna_firing_battle_view.png");
    // The shots fly ahead, the mines lie around her on both sides.
    EXPECT_GT(lit({0, 0, 339, 599}), 2000);
    EXPECT_GT(lit({461, 0, 799, 599}), 2000);
    EXPECT_GT(lit({340, 0, 460, 279}), 500);
}

TEST_F(FiunaRender, HerTwoColoursDifferAtAGlance)
{
    camera->setLookAt(0.0f, 1.2f, 25.0f, 0.0f, 0.9f, 20.0f, 0.0f, 1.0f, 0.0f);
    // Side by side, facing the camera.
    build(0, COLOUR_NORMAL, -1.2f, 20.0f, 180.0f);
    build(1, COLOUR_ANOTHER, 1.2f, 20.0f, 180.0f);
    draw("fiuna_colours.png");
    // Seen from the front, +x is on the left.
    const Box left{0, 0, 399, 599};
    const Box right{400, 0, 799, 599};
    EXPECT_GT(lit(left), 4000);
    EXPECT_GT(lit(right), 4000);
    const Rgb a = mean(left);
    const Rgb b = mean(right);
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 40)
        << a.r << "," << a.g << "," << a.b << " against " << b.r << "," << b.g << "," << b.b;
    // Her hood and cape (the upper half of her): violet in the normal
    // colours, coral in the other.
    const Rgb normalCape = mean({400, 0, 799, 300});
    const Rgb otherCape = mean({0, 0, 399, 300});
    EXPECT_GT(normalCape.b, normalCape.r);
    EXPECT_GT(otherCape.r, otherCape.b + 60);
}
