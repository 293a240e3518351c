/*
 * Checks that buildCharacter makes the matching class for each of the four ids and nothing for ids
 * outside them. The fixture fills the setup arguments from a SceneHarness context and passes the
 * addresses of its own two list pointers, so the tests can see there whether the lists were made.
 * It owns what lands in those pointers and frees it between cases and at the end.
 */
#include "scenes/battle/character_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/player_actor.h"
#include "battle/fighter/pose_record.h"
#include "characters/dorvia/dorvia_character.h"
#include "characters/fiuna/fiuna_character.h"
#include "characters/kesta/kesta_character.h"
#include "characters/wenyo/wenyo_character.h"
#include "scenes/scene_harness.h"

namespace {

class CharacterFactoryTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the lists go while the harness still stands, even
    // when a failed ASSERT ends a test early.
    ~CharacterFactoryTest() override { freeLists(); }

    CharacterSetupArgs args()
    {
        CharacterSetupArgs a;
        GameContext& context = harness.context();
        a.device = context.device;
        a.drawList = context.drawList;
        a.camera = context.camera;
        a.keyBinding = context.bindings[0];
        a.targetPose = &poses[1];
        a.ownerPose = &poses[0];
        a.bulletManagerOut = &bullets;
        a.barragemanagerOut = &barrages;
        return a;
    }
    void freeLists()
    {
        delete bullets;
        delete barrages;
        // Nulling lets the destructor call this again without a double delete, and makes the next
        // case prove that its lists were made anew.
        bullets = nullptr;
        barrages = nullptr;
    }

    SceneHarness harness;
    PoseRecord poses[2];
    BulletManager* bullets = nullptr;
    Barragemanager* barrages = nullptr;
};

}  // namespace

TEST_F(CharacterFactoryTest, EachIdGetsItsCharacterSetUpWithAFighterAndBothLists)
{
    struct Case {
        std::int32_t id;
        bool (*isClass)(const Character*);
    };
    const Case cases[] = {
        {CHARACTER_KESTA, [](const Character* c) { return dynamic_cast<const KestaCharacter*>(c) != nullptr; }},
        {CHARACTER_DORVIA, [](const Character* c) { return dynamic_cast<const DorviaCharacter*>(c) != nullptr; }},
        {CHARACTER_WENYO, [](const Character* c) { return dynamic_cast<const WenyoCharacter*>(c) != nullptr; }},
        {CHARACTER_FIUNA, [](const Character* c) { return dynamic_cast<const FiunaCharacter*>(c) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<Character> character(buildCharacter(c.id, args()));
        // An ASSERT, because the lines below dereference the pointer.
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(c.isClass(character.get()));
        ASSERT_NE(character->actor, nullptr);
        EXPECT_EQ(character->actor->binding, harness.context().bindings[0]);
        EXPECT_NE(bullets, nullptr);
        EXPECT_NE(barrages, nullptr);
        character->release();
        freeLists();
    }
}

TEST_F(CharacterFactoryTest, AnIdOutsideTheFourBuildsNothing)
{
    // -1 and 4 lie just outside the valid range 0 to 3.
    for (std::int32_t id : {-1, 4, 100}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(buildCharacter(id, args()), nullptr);
        EXPECT_EQ(bullets, nullptr);
        EXPECT_EQ(barrages, nullptr);
    }
}
