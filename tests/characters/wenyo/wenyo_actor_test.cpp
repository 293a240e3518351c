// Wenyo's fighter in its own frames on the fake back end: the doll stands
// and turns with her wherever she walks, is drawn unlit right after her body
// and blinks with her after a knock-down; her launchers let shots go every
// 15 frames and specials every 60 at every level.
#include <gtest/gtest.h>

#include <vector>

#include "battle/billboard_quad.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "characters/common/character_fixture.h"
#include "characters/wenyo/wenyo_actor.h"
#include "characters/wenyo/wenyo_character.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/model_instance.h"

namespace {

class WenyoActorTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        wenyo.setup(argsFor(0));
        ASSERT_NE(wenyo.actor, nullptr);
        ASSERT_NE(actor().companionModel, nullptr);
    }

    WenyoActor& actor() { return static_cast<WenyoActor&>(*wenyo.actor); }
    ModelInstance& body() { return *wenyo.modelInstance; }
    ModelInstance& doll() { return *wenyo.doll.companionInstance; }

    // The frame's drawables, as the battle queues them.
    std::vector<Object3D*> queued()
    {
        DrawList list(16);
        EXPECT_EQ(actor().placeModel(), 0);
        EXPECT_EQ(actor().draw(&list), 0);
        const auto order = list.drawingOrder();
        return std::vector<Object3D*>(order.begin(), order.end());
    }

    WenyoCharacter wenyo;
};

void expectSameMatrix(const plat::gfx::Matrix& a, const plat::gfx::Matrix& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(a.m[r][c], b.m[r][c]) << r << "," << c;
}

}  // namespace

// She walks forward turning right, then walks left: every frame the doll
// has the body's world matrix, at her position, and both are unlit.
TEST_F(WenyoActorTest, TheDollStandsAndTurnsWithHerEveryFrame)
{
    // Whatever the doll's light held before, placing switches it off.
    doll().light.setLightingEnabled(1);
    doll().light.setLightEnabled(1);
    float lastHeading = actor().heading;
    int turned = 0;
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        actor().input->set(frame < 60 ? INPUT_UP : INPUT_LEFT);
        if (frame < 60) actor().input->set(INPUT_TURN_RIGHT);
        ASSERT_EQ(actor().update(), 0);
        const std::vector<Object3D*> drawn = queued();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0], &body());
        EXPECT_EQ(drawn[1], &doll());
        const plat::gfx::Matrix world = doll().worldMatrix();
        expectSameMatrix(world, body().worldMatrix());
        EXPECT_FLOAT_EQ(world.m[3][0], actor().status.x);
        EXPECT_FLOAT_EQ(world.m[3][1], actor().status.y);
        EXPECT_FLOAT_EQ(world.m[3][2], actor().status.z);
        EXPECT_FLOAT_EQ(doll().getCameraDistance(), body().getCameraDistance());
        EXPECT_EQ(doll().light.lightingEnabled, 0);
        EXPECT_EQ(doll().light.lightEnabled, 0);
        turned += actor().heading != lastHeading ? 1 : 0;
        lastHeading = actor().heading;
    }
    EXPECT_GT(turned, 30) << "she turned while walking";
    EXPECT_GT(actor().status.x * actor().status.x + actor().status.z * actor().status.z, 1.0f) << "she walked";
}

// Knocked down, she is invincible for 120 frames and shown in three of six;
// the doll is queued exactly when the body is, and the cut-in's circle
// comes after both.
TEST_F(WenyoActorTest, AfterAKnockDownTheDollBlinksWithHer)
{
    // A hit's stagger, as the bullet hits leave it.
    actor().status.stagger = 1500;
    actor().reactToHit();
    ASSERT_TRUE(actor().status.flags.test(ACTION_KNOCKDOWN));
    int shown = 0;
    int hidden = 0;
    while (actor().status.flags.test(ACTION_INVINCIBLE)) {
        SCOPED_TRACE(actor().status.invincibleFrames);
        const bool visible = actor().status.invincibleFrames % 6 <= 2;
        const std::vector<Object3D*> drawn = queued();
        if (visible) {
            ASSERT_EQ(drawn.size(), 2u);
            EXPECT_EQ(drawn[0], &body());
            EXPECT_EQ(drawn[1], &doll());
        } else {
            EXPECT_TRUE(drawn.empty());
        }
        (visible ? shown : hidden) += 1;
        ASSERT_EQ(actor().update(), 0);
        ASSERT_LT(shown + hidden, 200);
    }
    EXPECT_GE(shown, 55);
    EXPECT_GE(hidden, 55);
    EXPECT_EQ(queued().size(), 2u) << "drawn again once it is over";

    actor().status.flags.set(ACTION_SPELL_CUTIN);
    const std::vector<Object3D*> cutIn = queued();
    ASSERT_EQ(cutIn.size(), 6u);
    EXPECT_EQ(cutIn[0], &body());
    EXPECT_EQ(cutIn[1], &doll());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(cutIn[2 + k], static_cast<Object3D*>(actor().circleQuads[k].get()));
}

TEST_F(WenyoActorTest, WithoutTheDollSheIsPlacedAndDrawnAlone)
{
    actor().companionModel = nullptr;
    actor().status.x = 3;
    const std::vector<Object3D*> drawn = queued();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], &body());
    EXPECT_FLOAT_EQ(body().worldMatrix().m[3][0], 3.0f);
    EXPECT_EQ(actor().draw(nullptr), 0);
}

// Held down every frame, the button fires on frames 0, 15, 30, ... for a
// shot and 0, 60, 120 for a special at every level (a ring's barrage has
// ended long before its launcher is ready again).
TEST_F(WenyoActorTest, ShotsGoEvery15FramesAndSpecialsEvery60AtEveryLevel)
{
    for (std::int32_t level = 0; level < 3; ++level) {
        for (const bool special : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (special ? " special" : " shot"));
            actor().level = level;
            Launcher* launcher = (special ? actor().specialLaunchers : actor().shotLaunchers).at(level);
            ASSERT_NE(launcher, nullptr);
            std::vector<int> fired;
            for (int frame = 0; frame < 150; ++frame) {
                for (LauncherGroup* group : {&actor().shotLaunchers, &actor().specialLaunchers})
                    for (std::uint32_t l = 0; l < group->count; ++l) group->at(l)->countDown();
                const Barrage* barrage = launcher->barrage;
                const bool wasActive = barrage->active != 0;
                EXPECT_EQ(special ? actor().fireSpecial() : actor().fireShot(), 0);
                if (!wasActive && barrage->active != 0) fired.push_back(frame);
                barragemanagers[0]->updateAll();
            }
            const std::vector<int> expected =
                special ? std::vector<int>{0, 60, 120} : std::vector<int>{0, 15, 30, 45, 60, 75, 90, 105, 120, 135};
            EXPECT_EQ(fired, expected);
            // Let the last barrage end and the launcher cool down.
            for (int frame = 0; frame < 60; ++frame) {
                launcher->countDown();
                barragemanagers[0]->updateAll();
            }
        }
    }
}
