// Dorvia built by her set-up on the real back end, headless, and drawn the
// way the battle draws a fighter: placed, queued and drawn with the idle
// motion running.
#include <gtest/gtest.h>

#include <cstdlib>

#include "characters/common/character_render.h"
#include "characters/dorvia/dorvia_character.h"
#include "platform/gfx/render_states.h"
#include "png_artifact.h"

using namespace plat::gfx;

namespace {

constexpr Color BACKGROUND = 0xFF303848;

struct Mean {
    int pixels = 0;
    double r = 0, g = 0, b = 0;
};

class DorviaCharacterRender : public CharacterRenderTest<DorviaCharacter> {
protected:
    static void place(PlayerActor& actor, float x, float z, float heading)
    {
        actor.status.x = x;
        actor.status.z = z;
        actor.heading = heading;
    }

    // `frames` frames of both fighters idling; the last one is kept.
    void drawFrames(int frames, const char* name)
    {
        for (int frame = 0; frame < frames; ++frame) {
            graphics->beginScene();
            graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
            // The circle's quads take their colour from the stage's ambient.
            graphics->setRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
            for (int p = 0; p < 2; ++p) {
                fighter(p).placeModel();
                fighter(p).draw(&drawList);
            }
            drawList.drawAll();
            graphics->endScene();
            readBack();
            graphics->present(nullptr, nullptr, nullptr, nullptr);
        }
        EXPECT_FALSE(savePngArtifact(name, 800, 600, pixels).empty());
    }

    // The pixels of the rectangle that are not the background, and their
    // mean colour.
    Mean covered(int x0, int y0, int x1, int y1) const
    {
        Mean m;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb c = at(x, y);
                if (std::abs(c.r - 0x30) + std::abs(c.g - 0x38) + std::abs(c.b - 0x48) < 12) continue;
                ++m.pixels;
                m.r += c.r;
                m.g += c.g;
                m.b += c.b;
            }
        if (m.pixels > 0) {
            m.r /= m.pixels;
            m.g /= m.pixels;
            m.b /= m.pixels;
        }
        return m;
    }

};

}  // namespace

// The battle's first view: player 1 seen from behind at her starting place,
// player 2 in the other colours facing her from the far side.
TEST_F(DorviaCharacterRender, BothPlayersFromBehindPlayerOneAtTheStart)
{
    place(fighter(0), 0, 20, 0);
    place(fighter(1), 0, -20, 180);
    camera->setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.0f);
    drawFrames(30, "dorvia_battle_start.png");
    // Player 1 stands in the lower middle, the broom in her right hand;
    // player 2 is a small figure at the middle of the view; nothing else.
    const Mean p1 = covered(340, 290, 460, 430);
    const Mean p2 = covered(380, 195, 420, 235);
    EXPECT_GT(p1.pixels, 800);
    EXPECT_GT(p2.pixels, 30);
    EXPECT_LT(p2.pixels, p1.pixels / 5);
    EXPECT_GT((p2.b - p2.r) - (p1.b - p1.r), 40.0) << "player 2 wears the other, steel-blue colours";
    EXPECT_EQ(covered(0, 0, 800, 600).pixels, p1.pixels + p2.pixels);
}

// Close in front of both, the way the spell cut-in's camera looks at a
// caster: normal colours on the left, the other colours on the right (the
// view's right is the world's -x).
TEST_F(DorviaCharacterRender, BothColoursFromTheFront)
{
    place(fighter(0), 1.0f, 0, 180);
    place(fighter(1), -1.0f, 0, 180);
    camera->setLookAt(0.0f, 1.3f, 5.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    drawFrames(30, "dorvia_both_colours.png");
    const Mean normal = covered(0, 0, 400, 600);
    const Mean another = covered(400, 0, 800, 600);
    EXPECT_GT(normal.pixels, 5000);
    EXPECT_GT(another.pixels, 5000);
    // A rust-orange jacket against a steel-blue one.
    EXPECT_GT((another.b - another.g) - (normal.b - normal.g), 25.0);
}
