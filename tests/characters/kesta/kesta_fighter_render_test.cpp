// Kesta as the set-up builds her, drawn by the real back end, headless,
// during her spell card's cut-in: the body in its cut-in motion, the orb
// beside her and the magic circle on the ground, seen from where the
// battle camera stands in a cut-in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/motion.h"
#include "battle/fighter/pose_record.h"
#include "characters/kesta/kesta_actor.h"
#include "characters/kesta/kesta_character.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/input/key_binding.h"
#include "platform/fs/path_lookup.h"
#include "platform/gfx/render_states.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "test_paths.h"

using namespace plat::gfx;

namespace {

constexpr Color BACKGROUND = 0xFF182028;

class KestaFighterRender : public RealGraphicsTest {
protected:
    void TearDown() override
    {
        kesta.release();
        delete bullets;
        delete barrages;
        RealGraphicsTest::TearDown();
    }

    // The battle camera's cut-in view of a caster: the eye ahead of her
    // along her heading, at the height of her chest, farther out as the
    // cut-in goes on.
    void cutInCamera(const PlayerActor& caster)
    {
        const float radius = 3.5f + 0.05f * static_cast<float>(caster.spellCounter);
        const float angle = (-(caster.heading - 90.0f) - 180.0f) * 3.1415925f / 180.0f;
        camera->setLookAt(caster.status.x + radius * std::cos(angle), 1.3f, caster.status.z + radius * std::sin(angle),
                          caster.status.x, caster.status.y + 1.3f, caster.status.z, 0.0f, 1.0f, 0.0f);
    }

    bool lit(int x, int y) const
    {
        const Rgb c = at(x, y);
        return std::abs(c.r - 0x18) + std::abs(c.g - 0x20) + std::abs(c.b - 0x28) > 24;
    }
    int litIn(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += lit(x, y);
        return n;
    }

    // One frame of the battle's drawing as far as the fighter goes, kept in
    // `pixels` when it is drawn without time passing.
    void drawFrame(KestaActor& actor, bool still)
    {
        graphics->beginScene();
        graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
        // The quads take their colour from the ambient light the stage leaves.
        graphics->setRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
        EXPECT_EQ(actor.placeModel(), 0);
        EXPECT_EQ(actor.draw(&drawList), 0);
        EXPECT_EQ(drawList.count(), actor.companionModel != nullptr ? 6 : 5) << "body, orb and four circle layers";
        if (still) {
            drawList.drawAllStill();
            drawList.clear();
        } else {
            drawList.drawAll();
        }
        graphics->endScene();
        if (still) readBack();
        graphics->present(nullptr, nullptr, nullptr, nullptr);
    }

    KestaCharacter kesta;
    DrawList drawList{64};
    KeyBinding keys{nullptr, nullptr};
    PoseRecord poses[2];
    BulletManager* bullets = nullptr;
    Barragemanager* barrages = nullptr;
};

}  // namespace

TEST_F(KestaFighterRender, HerCutInShowsBodyOrbAndMagicCircle)
{
    if (!std::filesystem::exists(dataDir() + "/material/character/01_kesta")) GTEST_SKIP() << "no data tree";
    const std::string previous = plat::fs::currentDirectory();
    ASSERT_EQ(chdir(dataDir().c_str()), 0);
    kesta.setup(CharacterSetupArgs{COLOUR_NORMAL, graphics.get(), &drawList, camera.get(), &keys, &poses[1],
                                   &poses[0], &bullets, &barrages});
    ASSERT_EQ(chdir(previous.c_str()), 0);

    auto& actor = static_cast<KestaActor&>(*kesta.actor);
    ASSERT_NE(actor.companionModel, nullptr);
    actor.heading = 30;
    actor.status.flags.set(ACTION_SPELL_CUTIN);
    kesta.motionTable->select(MOTION_SPELL);
    // Part-way into the cut-in: the camera has pulled back a little.
    actor.spellCounter = 40;
    cutInCamera(actor);

    // The cut-in motion plays on for half a second, then one more frame is
    // drawn still, once with the orb and once without it.
    for (int frame = 0; frame < 30; ++frame) drawFrame(actor, false);
    drawFrame(actor, true);
    EXPECT_FALSE(savePngArtifact("kesta_cut_in.png", 800, 600, pixels).empty());
    const std::vector<std::uint8_t> withOrb = pixels;
    ModelInstance* orb = actor.companionModel;
    actor.companionModel = nullptr;
    drawFrame(actor, true);
    actor.companionModel = orb;

    // She stands in the middle, the circle spreads on the ground below the
    // eye, and the corners above stay the background.
    EXPECT_GT(litIn(340, 220, 480, 420), 5000) << "the body";
    EXPECT_GT(litIn(0, 450, 800, 600), 20000) << "the circle on the ground";
    expectColour(4, 4, Rgb{0x18, 0x20, 0x28});
    expectColour(795, 4, Rgb{0x18, 0x20, 0x28});

    // The orb floats at her side, at the height of her waist.
    int changed = 0, left = 800, right = 0, top = 600, bottom = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
            if (std::equal(&withOrb[i], &withOrb[i] + 3, &pixels[i])) continue;
            ++changed;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GT(changed, 60) << "the orb shows";
    EXPECT_LT(right - left, 40);
    EXPECT_LT(bottom - top, 40);
    EXPECT_GT(left, 420) << "to her left";
    EXPECT_GT(top, 280) << "below her shoulders";
    EXPECT_LT(bottom, 360) << "above her knees";
}
