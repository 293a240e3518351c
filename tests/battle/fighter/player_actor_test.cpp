// The fighter's construction, set-up and release, its per-character
// operations as the base does them, and how it poses and queues its model.
#include "battle/fighter/player_actor.h"

#include <gtest/gtest.h>

#include "battle/billboard_quad.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "fixture_launchers.h"
#include "media/graphics/board.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "media/input/key_binding.h"
#include "platform/fake/fake_host.h"

namespace {

// Three launchers of a group on their own list, ready to fire.
struct Group : FixtureLaunchers {
    // The base is built before list, so it gets the address of a manager that does not exist yet.
    // Launcher set-up may therefore keep that pointer but not use it; list gets its room for three
    // in the body, once it has been constructed.
    Group() : FixtureLaunchers(&list, 3, 10) { list.allocate(3); }
    Barragemanager list;
};

class PlayerActorTest : public ::testing::Test {
protected:
    const std::vector<plat::fake::RecordedMessageBox>& boxes() { return host.win().messageBoxes(); }
    // Fills all the circle pointers the actor owns, without a graphics device. The order matters:
    // the region takes the texture's raw pointer and the board takes the region's.
    void giveCircle()
    {
        actor.circleTexture = std::make_unique<::Texture>();
        actor.circleRegion = std::make_unique<TextureRegion>(actor.circleTexture.get(), 0, 0, 64, 64);
        actor.circleBoard = std::make_unique<Board>(nullptr, nullptr, actor.circleRegion.get(), 0.5f, 0.5f);
        for (auto& quad : actor.circleQuads) quad = std::make_unique<BillboardQuad>();
    }
    // One remaining piece is enough for true. Expecting false therefore demands that the texture,
    // region, board and all quads are gone, while expecting true shows no more than that something
    // is left.
    bool hasCircle() const
    {
        bool any = actor.circleTexture || actor.circleRegion || actor.circleBoard;
        for (const auto& quad : actor.circleQuads) any = any || quad != nullptr;
        return any;
    }

    // Declared first, so the host stands before the actor is built and is still there when the
    // actor is destroyed.
    plat::fake::FakeHost host;
    KeyBinding keys{nullptr, nullptr};
    KeyBinding otherKeys{nullptr, nullptr};
    PlayerActor actor;
};

// Leaves out binding and input, which differ between a new fighter and one that has been through
// init; the callers check those themselves.
void expectPristine(const PlayerActor& a)
{
    const StatusBlock& s = a.status;
    EXPECT_EQ(s.life, 0);
    EXPECT_EQ(s.power, 0);
    EXPECT_EQ(s.speed, 0.0f);
    EXPECT_EQ(s.x + s.y + s.z + s.facing + s.halfSize + s.height + s.knockbackAngle + s.knockbackSpeed, 0.0f);
    EXPECT_EQ(s.counter + s.stagger + s.invincibleFrames + s.hitStunFrames, 0u);
    EXPECT_EQ(s.graphicKind, GRAPHIC_NONE);
    EXPECT_EQ(s.graphic, nullptr);
    for (std::uint32_t flag = 0; flag < ACTION_FLAG_COUNT; ++flag) EXPECT_FALSE(s.flags.test(flag)) << flag;
    EXPECT_EQ(a.hud, nullptr);
    EXPECT_EQ(a.opponent, nullptr);
    EXPECT_EQ(a.effects, nullptr);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(a.wantedMotion + a.playingMotion + a.level + a.npcCounter + a.npcBehaviour, 0);
    EXPECT_EQ(a.shotLaunchers.count + a.specialLaunchers.count + a.spellLaunchers.count, 0u);
    EXPECT_EQ(a.heading + a.slowSpeed + a.dashSpeed, 0.0f);
    EXPECT_EQ(a.dashWindow + a.dashForward + a.dashBack + a.dashRight + a.dashLeft + a.spellCounter, 0u);
    EXPECT_EQ(a.spellTimeLeft, 0);
    // Zero would select card 0, so "no card" has to be -1, the value with which fireSpecial uses
    // the level's launcher.
    EXPECT_EQ(a.spellIndex, -1);
}

}  // namespace

TEST_F(PlayerActorTest, ANewFighterIsZeroEverywhereButItsSpellIndexAndGraphicKind)
{
    expectPristine(actor);
    EXPECT_EQ(actor.binding, nullptr);
    EXPECT_EQ(actor.input, nullptr);
    // All 37 bits exist.
    EXPECT_TRUE(actor.status.flags.inRange(ACTION_FLAG_COUNT - 1));
}

TEST_F(PlayerActorTest, InitBuildsFreshInputBitsAndASecondInitStartsOverWithItsBinding)
{
    ASSERT_EQ(actor.init(&keys), 0);
    ASSERT_NE(actor.input, nullptr);
    EXPECT_TRUE(actor.input->inRange(INPUT_BIT_COUNT - 1));
    EXPECT_EQ(actor.binding, &keys);

    // Dirties a sample of each kind of state before the second init: an input bit, status numbers,
    // an action flag, plain members and owned circle objects.
    actor.input->set(INPUT_SHOT);
    actor.status.life = 10000;
    actor.status.x = 4;
    actor.status.flags.set(ACTION_DASH);
    actor.level = 2;
    actor.spellIndex = 1;
    giveCircle();

    ASSERT_EQ(actor.init(&otherKeys), 0);
    EXPECT_EQ(actor.binding, &otherKeys);
    EXPECT_FALSE(actor.input->test(INPUT_SHOT));
    EXPECT_FALSE(hasCircle());
    actor.binding = nullptr;
    expectPristine(actor);
}

TEST_F(PlayerActorTest, InitWithoutBindingChangesNothing)
{
    actor.init(&keys);
    actor.status.life = 321;
    actor.input->set(INPUT_UP);
    giveCircle();
    // A null binding is refused with -1 before anything is reset, so the earlier binding, the life
    // of 321, the held bit and the circle all survive.
    EXPECT_EQ(actor.init(nullptr), -1);
    EXPECT_EQ(actor.binding, &keys);
    EXPECT_EQ(actor.status.life, 321);
    EXPECT_TRUE(actor.input->test(INPUT_UP));
    EXPECT_TRUE(hasCircle());
}

TEST_F(PlayerActorTest, ShotsFireTheLauncherOfTheLevelAndALevelPastTheGroupFiresNothing)
{
    Group shots;
    actor.shotLaunchers = shots.group();
    actor.level = 1;
    actor.fireShot();
    EXPECT_EQ(shots.barrages[0].fired + shots.barrages[2].fired, 0);
    EXPECT_EQ(shots.barrages[1].fired, 1);
    // Firing starts the launcher's cooldown at the 10 that Group passes to its set-up.
    EXPECT_EQ(shots.launchers[1].cooldown, 10u);

    // With three launchers the valid levels are 0 to 2, so 3 is the first one past the end and -1
    // lies below the start.
    actor.level = 3;
    actor.fireShot();
    actor.level = -1;
    actor.fireShot();
    actor.shotLaunchers = LauncherGroup{};
    // Launcher 0 has not fired yet, so no cooldown can explain the silence here: it comes from the
    // empty group.
    actor.level = 0;
    actor.fireShot();
    EXPECT_EQ(shots.barrages[0].fired + shots.barrages[1].fired + shots.barrages[2].fired, 1);
}

TEST_F(PlayerActorTest, TheSpecialFiresTheLevelsLauncherWithoutACardAndOtherwiseCastsTheCard)
{
    // The actor is a plain PlayerActor, whose own casts for cards 0 to 2 show a message box.
    // Indexes 3 and -2 name no card and are not -1 either, so they neither cast nor fire.
    const struct {
        std::int32_t spellIndex;
        int specialsFired;
        const char* message;  // null: none
    } cases[] = {
        {-1, 1, nullptr}, {0, 0, "spell use 00"}, {1, 0, "spell use 01"},
        {2, 0, "spell use 02"}, {3, 0, nullptr}, {-2, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spellIndex);
        // A new group in each turn starts with zero counts and a ready launcher. The actor must be
        // given it before firing, since the group of the previous turn is already destroyed.
        Group specials;
        actor.specialLaunchers = specials.group();
        actor.level = 2;
        actor.spellIndex = c.spellIndex;
        // The host keeps the boxes of earlier cases, so the check is on growth: before is 0, 0, 1,
        // 2, 3, 3 over the six cases.
        const std::size_t before = boxes().size();
        EXPECT_EQ(actor.fireSpecial(), 0);
        EXPECT_EQ(specials.barrages[2].fired, c.specialsFired);
        EXPECT_EQ(specials.barrages[0].fired + specials.barrages[1].fired, 0);
        ASSERT_EQ(boxes().size(), before + (c.message != nullptr ? 1 : 0));
        if (c.message == nullptr) continue;
        EXPECT_EQ(boxes().back().text, c.message);
        EXPECT_EQ(boxes().back().caption, "spell");
        EXPECT_EQ(boxes().back().owner, nullptr);
        EXPECT_EQ(boxes().back().style, plat::win::MB_OK);
    }
}

TEST_F(PlayerActorTest, PlacingTheModelPutsItAtTheFighterTurnedByTheHeadingWithItsLightOff)
{
    ModelInstance model(nullptr, nullptr, nullptr);
    // Both light switches start on and the scale starts at 3, so the values expected below can
    // only come from placeModel.
    model.light.setLightingEnabled(1);
    model.light.setLightEnabled(1);
    model.setUniformScale(3);
    actor.status.graphic = &model;
    actor.status.graphicKind = GRAPHIC_MODEL;
    actor.status.x = 5;
    actor.status.y = 0.5f;
    actor.status.z = -7;
    actor.heading = 90;
    EXPECT_EQ(actor.placeModel(), 0);
    EXPECT_EQ(model.light.lightingEnabled, 0);
    EXPECT_EQ(model.light.lightEnabled, 0);
    const plat::gfx::Matrix world = model.worldMatrix();
    // Local +z turned by 90 degrees about y points along +x.
    EXPECT_NEAR(world.m[2][0], 1.0f, 1e-5f);
    EXPECT_NEAR(world.m[2][2], 0.0f, 1e-5f);
    // A scale of 3 left over from the set-up would show here as 3; placing the model puts it back
    // to 1.
    EXPECT_NEAR(world.m[1][1], 1.0f, 1e-5f);
    // Row 3 of the matrix holds the translation, here the fighter's x, y and z.
    EXPECT_FLOAT_EQ(world.m[3][0], 5.0f);
    EXPECT_FLOAT_EQ(world.m[3][1], 0.5f);
    EXPECT_FLOAT_EQ(world.m[3][2], -7.0f);

    // A graphic that is not a model is left alone.
    actor.status.graphicKind = GRAPHIC_QUAD;
    // The graphic pointer still leads to the model, so the kind alone must stop the placing: x
    // stays 5 instead of becoming 50.
    actor.status.x = 50;
    actor.placeModel();
    EXPECT_FLOAT_EQ(model.worldMatrix().m[3][0], 5.0f);
}

TEST_F(PlayerActorTest, AnInvincibleFighterIsQueuedInThreeOfEverySixFrames)
{
    ModelInstance model(nullptr, nullptr, nullptr);
    actor.status.graphic = &model;
    actor.status.graphicKind = GRAPHIC_MODEL;
    // The remainder of the frame count by 6 tells the cases apart: 120 and 0 leave 0 and 116
    // leaves 2, all queued, while 117 and 3 leave 3 and are skipped. The last case repeats 117
    // without the flag, showing that the count alone hides nothing.
    const struct {
        bool invincible;
        std::uint32_t frames;
        bool queued;
    } cases[] = {{true, 120, true}, {true, 117, false}, {true, 116, true},
                 {true, 3, false},  {true, 0, true},    {false, 117, true}};
    for (const auto& c : cases) {
        DrawList list(8);
        if (c.invincible) actor.status.flags.set(ACTION_INVINCIBLE);
        else actor.status.flags.reset(ACTION_INVINCIBLE);
        actor.status.invincibleFrames = c.frames;
        // Skipping the model is not a failure: draw returns 0 in both cases.
        EXPECT_EQ(actor.draw(&list), 0);
        EXPECT_EQ(list.count(), c.queued ? 1 : 0) << c.frames;
    }
}

TEST_F(PlayerActorTest, DuringItsCutInTheFighterLaysTheFourCircleLayersRisingWithItsCounter)
{
    ModelInstance model(nullptr, nullptr, nullptr);
    actor.status.graphic = &model;
    actor.status.graphicKind = GRAPHIC_MODEL;
    giveCircle();
    actor.status.x = 2;
    actor.status.y = 0;
    actor.status.z = 3;
    // Layers rise 0.01 per count up to a stop of their own: layer 0 stays at the fighter's feet,
    // layer 1 stops at 0.2 and layer 2 at 0.4. Layer 3 waits at 0.2 while layer 2 climbs, as at
    // count 39, then stands at 0.4 at count 40 and reaches 0.6 at 60.
    const struct {
        std::uint32_t counter;
        float heights[4];
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {19, {0, 0.19f, 0.19f, 0.19f}},
        {39, {0, 0.2f, 0.39f, 0.2f}},
        {40, {0, 0.2f, 0.4f, 0.4f}},
        {60, {0, 0.2f, 0.4f, 0.6f}},
    };
    const float opacities[4] = {1.0f, 0.5f, 0.3f, 0.1f};

    // The circle objects exist already, but without the cut-in flag the model is all that is
    // queued.
    DrawList quiet(8);
    actor.draw(&quiet);
    EXPECT_EQ(quiet.count(), 1);

    actor.status.flags.set(ACTION_SPELL_CUTIN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        actor.status.counter = c.counter;
        DrawList list(8);
        actor.draw(&list);
        // The model and four layers make five. This must stop the test on failure, as the loop
        // below reads the list by index.
        ASSERT_EQ(list.count(), 5);
        EXPECT_EQ(list.at(0), &model);
        for (int k = 0; k < 4; ++k) {
            BillboardQuad& quad = *actor.circleQuads[k];
            EXPECT_EQ(list.at(1 + k), &quad);
            // The same quads serve all the cases, so draw has to set their transform anew: a scale
            // multiplied onto the last one would give 49 in the second case.
            const plat::gfx::Matrix world = quad.worldMatrix();
            EXPECT_FLOAT_EQ(world.m[3][0], 2.0f);
            EXPECT_NEAR(world.m[3][1], c.heights[k], 1e-6f) << k;
            EXPECT_FLOAT_EQ(world.m[3][2], 3.0f);
            // Scaled 7 and laid flat: local y now points along z.
            EXPECT_NEAR(world.m[1][2], 7.0f, 1e-4f);
            EXPECT_NEAR(world.m[1][1], 0.0f, 1e-4f);
            EXPECT_FLOAT_EQ(quad.material.diffuse.a, opacities[k]);
        }
    }
}

TEST_F(PlayerActorTest, ACharactersFighterIsFreedWholeThroughTheBase)
{
    struct Companion : PlayerActor {
        explicit Companion(bool& gone) : gone_(gone) {}
        ~Companion() override { gone_ = true; }
        // A reference to the test's local, so the mark can still be read after the object is gone.
        bool& gone_;
    };
    bool gone = false;
    std::unique_ptr<PlayerActor> fighter = std::make_unique<Companion>(gone);
    // Gives the fighter its input bits first, so that the release also covers what init allocates.
    fighter->init(&keys);
    // Deletes through a PlayerActor pointer; the derived destructor runs because the base's is
    // virtual.
    fighter.reset();
    EXPECT_TRUE(gone);
}
