// Kesta's fighter: the special button fires the running card's barrage,
// and the orb stands, turns and blinks with her.
#include <gtest/gtest.h>

#include <memory>

#include "battle/billboard_quad.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "characters/common/character_fixture.h"
#include "characters/kesta/kesta_actor.h"
#include "characters/kesta/kesta_character.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/model_instance.h"

namespace {

// Builds the whole character for player 0. The tests then set the actor's card and level by hand,
// call fireSpecial, and read the result from the barrages, the launchers and the player's barrage
// manager.
class KestaFireTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here before the set-up runs.
        if (IsSkipped()) return;
        kesta.setup(argsFor(0));
        forget();
    }

    // The cast is unchecked: it relies on the set-up having made a KestaActor, and is valid only
    // after it.
    KestaActor& actor() { return static_cast<KestaActor&>(*kesta.actor); }
    // The group comes first; the second index is the level for shots and specials and the card for
    // spells.
    Barrage* barrage(std::uint32_t group, std::uint32_t level) { return kesta.barrageGroups.at(group)->at(level); }

    KestaCharacter kesta;
};

// An actor on its own, with a body and an orb that have nothing to draw,
// both at camera distance 0, so the list draws them in the order queued.
class KestaOrbTest : public ::testing::Test {
protected:
    // Links the models by hand, as no set-up runs here. The constructor body runs after all three
    // members exist, so the stored addresses point at finished models.
    KestaOrbTest()
    {
        actor.status.graphic = &body;
        actor.status.graphicKind = GRAPHIC_MODEL;
        actor.companionModel = &orb;
    }

    KestaActor actor;
    ModelInstance body{nullptr, nullptr, nullptr};
    ModelInstance orb{nullptr, nullptr, nullptr};
};

// Row 3 of the world matrix holds the position. The middle element is 1 only without scaling or
// tilt, and a turn about y leaves it alone, so this works for any heading.
void expectPlacedAt(const ModelInstance& model, float x, float y, float z)
{
    const plat::gfx::Matrix world = model.worldMatrix();
    EXPECT_FLOAT_EQ(world.m[3][0], x);
    EXPECT_FLOAT_EQ(world.m[3][1], y);
    EXPECT_FLOAT_EQ(world.m[3][2], z);
    EXPECT_NEAR(world.m[1][1], 1.0f, 1e-5f) << "scaled 1, upright";
}

}  // namespace

TEST_F(KestaFireTest, TheSpecialFiresTheLevelsSpecialOrTheRunningCardsBarrage)
{
    // Index -1 means no card is running, and the level picks the special. Otherwise the card picks
    // the spell barrage and the level is ignored: card 1 at level 0 fires spell barrage 1. Each
    // row uses a launcher of its own, so no cooldown carries over from the row before.
    const struct {
        std::int32_t spellIndex;
        std::int32_t level;
        std::uint32_t group;  // of the barrage that fires
        std::uint32_t barrageLevel;
    } cases[] = {
        {-1, 0, ATTACK_SPECIAL, 0}, {-1, 1, ATTACK_SPECIAL, 1}, {-1, 2, ATTACK_SPECIAL, 2},
        {0, 2, ATTACK_SPELL, 0},    {1, 0, ATTACK_SPELL, 1},    {2, 1, ATTACK_SPELL, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.spellIndex << " level " << c.level);
        actor().spellIndex = c.spellIndex;
        actor().level = c.level;
        EXPECT_EQ(actor().fireSpecial(), 0);
        Barrage* fired = barrage(c.group, c.barrageLevel);
        EXPECT_EQ(fired->active, 1);
        // The first slot is free in each round because the end of the round before clears it.
        EXPECT_EQ(barragemanagers[0]->slots[0], fired);
        // All nine barrages are checked, so a second one fired alongside the right one would show.
        for (std::uint32_t g = 0; g < 3; ++g)
            for (std::uint32_t l = 0; l < 3; ++l)
                if (barrage(g, l) != fired) {
                    EXPECT_EQ(barrage(g, l)->active, 0) << g << "." << l;
                }
        const Launcher* launcher = (c.group == ATTACK_SPELL ? actor().spellLaunchers : actor().specialLaunchers)
                                       .at(c.barrageLevel);
        // The cooldown stands at its full reset value right after firing: 60 for a card, 180 for a
        // special.
        EXPECT_EQ(launcher->cooldown, c.group == ATTACK_SPELL ? 60u : 180u);

        // Cooling down: pressed again, nothing more fires.
        fired->active = 0;
        // The barrage and its slot are cleared by hand so that a second firing would leave a
        // visible trace in either.
        barragemanagers[0]->slots[0] = nullptr;
        actor().fireSpecial();
        EXPECT_EQ(fired->active, 0);
        EXPECT_EQ(barragemanagers[0]->slots[0], nullptr);
    }
    // The cards' own operations, which would show their message, are never
    // reached.
    EXPECT_TRUE(host.win().messageBoxes().empty());
}

TEST_F(KestaFireTest, ACardIndexWithoutALauncherFiresNothing)
{
    // 3 is just past the last card, -2 just below the value for no card, and 1000 far outside.
    // None may fall back to the level's special.
    for (std::int32_t index : {3, -2, 1000}) {
        actor().spellIndex = index;
        EXPECT_EQ(actor().fireSpecial(), 0);
    }
    for (std::uint32_t g = 0; g < 3; ++g)
        for (std::uint32_t l = 0; l < 3; ++l) EXPECT_EQ(barrage(g, l)->active, 0);
    EXPECT_TRUE(host.win().messageBoxes().empty());
}

TEST_F(KestaOrbTest, TheOrbStandsAtTheFighterTurnsWithHerAndIsLitFromAbove)
{
    actor.status.x = 5;
    actor.status.y = 0.5f;
    actor.status.z = -7;
    actor.heading = 90;
    // Whatever the orb's light held before, placing sets it.
    orb.light.setLightingEnabled(0);
    orb.light.setLightEnabled(0);
    orb.light.setDirectional(1, 0, 0, 0.2f, 0.3f, 0.4f);
    orb.light.setAmbient(0);
    EXPECT_EQ(actor.placeModel(), 0);

    // Placing switches on the light of the orb only; the body's stays off.
    EXPECT_EQ(body.light.lightingEnabled, 0);
    EXPECT_EQ(body.light.lightEnabled, 0);
    expectPlacedAt(body, 5, 0.5f, -7);
    expectPlacedAt(orb, 5, 0.5f, -7);
    const plat::gfx::Matrix world = orb.worldMatrix();
    // Local +z turned by 90 degrees about y points along +x, as the body's.
    EXPECT_NEAR(world.m[2][0], 1.0f, 1e-5f);
    EXPECT_NEAR(world.m[2][2], 0.0f, 1e-5f);
    EXPECT_EQ(orb.light.lightingEnabled, 1);
    EXPECT_EQ(orb.light.lightEnabled, 1);
    EXPECT_EQ(orb.light.light.type, plat::gfx::D3DLIGHT_DIRECTIONAL);
    EXPECT_FLOAT_EQ(orb.light.light.direction.x, 0.0f);
    EXPECT_FLOAT_EQ(orb.light.light.direction.y, -1.0f);
    EXPECT_FLOAT_EQ(orb.light.light.direction.z, 0.0f);
    EXPECT_FLOAT_EQ(orb.light.light.diffuse.r, 1.0f);
    EXPECT_FLOAT_EQ(orb.light.light.diffuse.g, 1.0f);
    EXPECT_FLOAT_EQ(orb.light.light.diffuse.b, 1.0f);
    EXPECT_EQ(orb.light.ambient, 0xEEEEEEEEu);

    // Every frame anew: she has moved and turned back.
    actor.status.x = -2;
    // Only x and the heading change, so y and z must come out as before.
    actor.heading = 0;
    actor.placeModel();
    expectPlacedAt(orb, -2, 0.5f, -7);
    EXPECT_NEAR(orb.worldMatrix().m[2][2], 1.0f, 1e-5f);
}

TEST_F(KestaOrbTest, TheOrbIsQueuedRightAfterTheBodyAndBlinksWithIt)
{
    // The first row shows that the count matters only while the flag is set: 117 frames hide her
    // when invincible but not otherwise. In the invincible rows the even counts show her and the
    // odd ones hide her.
    const struct {
        bool invincible;
        std::uint32_t frames;
        bool shown;
    } cases[] = {{false, 117, true}, {true, 120, true}, {true, 117, false}, {true, 116, true}, {true, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        if (c.invincible) actor.status.flags.set(ACTION_INVINCIBLE);
        else actor.status.flags.reset(ACTION_INVINCIBLE);
        actor.status.invincibleFrames = c.frames;
        // A new list for each row, so the count starts from zero.
        DrawList list(8);
        EXPECT_EQ(actor.draw(&list), 0);
        ASSERT_EQ(list.count(), c.shown ? 2 : 0);
        if (!c.shown) continue;
        EXPECT_EQ(list.at(0), &body);
        EXPECT_EQ(list.at(1), &orb);
    }
    // With no list to fill, draw still returns 0; the state is that of the last row, invincible
    // with 3 frames left.
    EXPECT_EQ(actor.draw(nullptr), 0);
}

TEST_F(KestaOrbTest, DuringHerCutInTheCircleLayersFollowBothModels)
{
    // This bare actor has no circle layers until they are made here; in a full character they are
    // present after the set-up.
    for (auto& quad : actor.circleQuads) quad = std::make_unique<BillboardQuad>();
    actor.status.flags.set(ACTION_SPELL_CUTIN);
    DrawList list(8);
    actor.draw(&list);
    // Two models and four circle layers.
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.at(0), &body);
    EXPECT_EQ(list.at(1), &orb);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(list.at(2 + k), actor.circleQuads[k].get());

    // Blinking hides the circle too.
    actor.status.flags.set(ACTION_INVINCIBLE);
    // The cut-in flag is still set, so an empty list shows that blinking takes precedence over it.
    actor.status.invincibleFrames = 5;
    DrawList hidden(8);
    actor.draw(&hidden);
    EXPECT_EQ(hidden.count(), 0);
}

TEST_F(KestaOrbTest, WithoutHerOrbSheIsPlacedAndDrawnAlone)
{
    // A null companion is a valid state that both placing and drawing have to pass over.
    actor.companionModel = nullptr;
    actor.status.x = 3;
    EXPECT_EQ(actor.placeModel(), 0);
    expectPlacedAt(body, 3, 0, 0);
    DrawList list(8);
    actor.draw(&list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0), &body);
}
