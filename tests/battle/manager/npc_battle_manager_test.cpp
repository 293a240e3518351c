// The battle manager's set-up and release, and a manager that was never set
// up doing nothing.
#include "battle/manager/npc_battle_manager.h"

#include <gtest/gtest.h>

#include "battle/billboard_quad.h"
#include "battle/effects/effect_list.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/effects/working_folder.h"
#include "battle/manager/battle_fixture.h"
#include "media/graphics/board.h"
#include "media/graphics/font.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/text_sprite.h"
#include "media/graphics/texture.h"
#include "test_paths.h"

namespace {

// Checks what the manager's init() builds, links and refuses, and how a manager behaves without
// it. The fixture only constructs the manager, so each test decides when to set it up and what to
// change beforehand. A successful init() connects the two fighters to each other and to the
// manager's effects and items, places them, and builds the sprites and textures. Pictures are read
// relative to the current folder, and a missing one does not make the set-up fail.
class ManagerSetupTest : public BattleTest {
protected:
    NpcBattleManager manager;
};

TEST_F(ManagerSetupTest, EveryNullArgumentIsRefusedAndChangesNothing)
{
    // One argument at a time is null, in init()'s own order, and the same manager is used for all
    // ten calls. The checks after the loop therefore catch anything that any refused call left
    // behind, such as a half-made link between the fighters.
    for (int missing = 0; missing < 10; ++missing) {
        GraphicsDevice* g = missing == 0 ? nullptr : graphics.get();
        DrawList* l = missing == 1 ? nullptr : &drawList;
        Camera* c = missing == 2 ? nullptr : &camera;
        PoseRecord* p = missing == 3 ? nullptr : poses;
        PlayerActor* a1 = missing == 4 ? nullptr : &one.actor;
        // Each fighter would become the other's opponent: the bout needs both.
        PlayerActor* a2 = missing == 5 ? nullptr : &two.actor;
        Stage* s = missing == 6 ? nullptr : &stage;
        const char* d = missing == 7 ? nullptr : DIVIDER_IMAGE;
        BulletManager** b = missing == 8 ? nullptr : bulletLists;
        Barragemanager** r = missing == 9 ? nullptr : barrageLists;
        EXPECT_EQ(manager.init(g, l, c, p, a1, a2, s, d, b, r), -1) << "argument " << missing;
    }
    EXPECT_EQ(manager.fighters[0], nullptr);
    EXPECT_EQ(manager.effects, nullptr);
    EXPECT_EQ(manager.flashSprite, nullptr);
    EXPECT_EQ(one.actor.opponent, nullptr);
    EXPECT_EQ(two.actor.opponent, nullptr);
    // A successful set-up would have moved player 1 to z 20 and raised him to level 1.
    EXPECT_EQ(one.actor.status.z, 0.0f);
    EXPECT_EQ(one.actor.level, 0);
    EXPECT_EQ(stage.loads, 0);
}

TEST_F(ManagerSetupTest, AManagerNeverSetUpDoesNothing)
{
    VersusBattleManager versus;
    // These values would be clamped to 100 and end the bout if a manager knew this fighter;
    // without a set-up neither may happen.
    one.actor.status.x = 130;
    one.actor.status.life = 0;
    // The cast gives both entries of the list one pointer type. The calls then go through the base
    // class, so the overload of updateCamera that takes an argument is tested separately below.
    for (NpcBattleManager* m : {&manager, static_cast<NpcBattleManager*>(&versus)}) {
        EXPECT_EQ(m->update(), 0);
        EXPECT_EQ(m->readInput(), 0);
        EXPECT_EQ(m->checkKo(), 0);
        EXPECT_EQ(m->frame(), 0);
        EXPECT_EQ(m->updateCamera(), 0);
        m->clampToArena();
        m->submitVisuals();
        EXPECT_EQ(m->over, 0);
    }
    EXPECT_EQ(versus.updateCamera(0), 0);
    EXPECT_EQ(one.actor.status.x, 130.0f);
    EXPECT_EQ(two.actor.npcCounter, 0);
    EXPECT_EQ(stage.updates, 0);
    EXPECT_EQ(drawList.count(), 0);
}

TEST_F(ManagerSetupTest, LinksTheFightersAndPlacesThemFaceToFaceFortyApart)
{
    Object3D leftOver;
    // Something left on the draw list from before must be gone after the set-up, or it would be
    // drawn during the battle.
    ASSERT_EQ(drawList.add(&leftOver), 0);
    ASSERT_EQ(initManager(manager), 0);
    EXPECT_EQ(drawList.count(), 0);
    EXPECT_EQ(one.actor.opponent, &two.actor);
    EXPECT_EQ(two.actor.opponent, &one.actor);
    ASSERT_NE(manager.effects, nullptr);
    // The manager owns the effect list and the fighters only borrow it, so their pointers are good
    // only as long as that list exists.
    EXPECT_EQ(one.actor.effects, manager.effects.get());
    EXPECT_EQ(two.actor.effects, manager.effects.get());
    EXPECT_EQ(manager.effects->count, EFFECT_SLOT_COUNT);
    EXPECT_EQ(stage.loads, 1);

    const PlayerActor* fighters[] = {&one.actor, &two.actor};
    const float z[] = {20, -20};
    // Facing 0 looks towards negative z: player 1 at 20 looks at player 2 at -20, who is turned
    // 180 to look back. Heading starts equal to facing.
    const float facing[] = {0, 180};
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(fighters[p]->status.x, 0.0f);
        EXPECT_EQ(fighters[p]->status.y, 0.0f);
        EXPECT_EQ(fighters[p]->status.z, z[p]);
        EXPECT_EQ(fighters[p]->status.facing, facing[p]);
        EXPECT_EQ(fighters[p]->heading, facing[p]);
    }
    // The pose records wait for the first step.
    EXPECT_EQ(poses[0].z, 0.0f);
    EXPECT_EQ(poses[1].z, 0.0f);
}

TEST_F(ManagerSetupTest, AFighterWithTwoShotLaunchersOrMoreStartsAtLevelOne)
{
    // The count has to be changed before init(), which reads it to choose the starting level. With
    // a single launcher the only level is 0, while the three of player 1 allow a start at 1.
    two.actor.shotLaunchers.count = 1;
    ASSERT_EQ(initManager(manager), 0);
    EXPECT_EQ(one.actor.level, 1);
    EXPECT_EQ(two.actor.level, 0);
}

TEST_F(ManagerSetupTest, BuildsTheItemQuadsAndTheFlash)
{
    ASSERT_EQ(initManager(manager), 0);
    ASSERT_NE(manager.itemBoard, nullptr);
    EXPECT_EQ(manager.itemBoard->billboard, 0);
    for (std::uint32_t k = 0; k < ITEM_BODY_COUNT; ++k) {
        const BillboardQuad* quad = manager.itemQuads[k].get();
        ASSERT_NE(quad, nullptr);
        // All the quads share one template board and point to it without owning it, so the board
        // must outlive them.
        EXPECT_EQ(quad->templateBoard, manager.itemBoard.get());
        EXPECT_EQ(quad->getCamera(), &camera);
        const StatusBlock& item = manager.items[k].status;
        EXPECT_EQ(item.graphicKind, GRAPHIC_QUAD);
        // The item body points at its own quad, so body k and quad k must stay paired by index.
        EXPECT_EQ(item.graphic, quad);
        EXPECT_EQ(item.halfSize, 0.5f);
        EXPECT_EQ(item.height, 0.5f);
        EXPECT_FALSE(item.flags.test(ITEM_ACTIVE));
    }
    // Both fighters share the six bodies.
    EXPECT_EQ(one.actor.items, manager.items);
    EXPECT_EQ(two.actor.items, manager.items);
    ASSERT_NE(manager.flashSprite, nullptr);
    EXPECT_EQ(manager.flashSprite->getScale().x, 100.0f);
    EXPECT_EQ(manager.flashSprite->getScale().y, 100.0f);
    // The top byte is the alpha, 0x80 or 128 of 255: white at about half strength.
    EXPECT_EQ(manager.flashSprite->getColour(), 0x80FFFFFFu);
    EXPECT_EQ(manager.flashTimer, 0);
    ASSERT_NE(manager.flashTexture, nullptr);
    // This texture is present without the data tree, unlike the pictures, which stay empty when
    // their files are not found.
    EXPECT_NE(manager.flashTexture->getTexture(), nullptr);
    EXPECT_EQ(manager.font->text, manager.textBuffer);
    for (TextSprite* sprite : manager.textSprites) EXPECT_NE(sprite, nullptr);
}

TEST_F(ManagerSetupTest, LoadsEveryPictureFromTheDataTree)
{
    // Picture paths such as DIVIDER_IMAGE start at the current folder, so the data folder must be
    // in place before init() loads them.
    WorkingFolder folder(dataDir());
    ASSERT_EQ(initManager(manager), 0);
    EXPECT_NE(manager.itemTexture->getTexture(), nullptr);
    EXPECT_NE(manager.resultTextures[RESULT_WIN]->getTexture(), nullptr);
    EXPECT_NE(manager.resultTextures[RESULT_LOSE]->getTexture(), nullptr);
    EXPECT_NE(manager.dividerTexture->getTexture(), nullptr);
}

TEST_F(ManagerSetupTest, PicturesThatDoNotLoadStayEmptyAndTheBattleGoesOn)
{
    // No data tree in the test's folder.
    ASSERT_EQ(initManager(manager), 0);
    // The texture objects exist and are only empty inside, so code that uses them has to check
    // getTexture() rather than the object.
    EXPECT_EQ(manager.itemTexture->getTexture(), nullptr);
    EXPECT_EQ(manager.dividerTexture->getTexture(), nullptr);
    // Going further than missing pictures, one item quad and the flash sprite are removed
    // altogether; frames must cope with null in both places.
    manager.itemQuads[0].reset();
    manager.flashSprite.reset();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(manager.frame(), 0);
}

TEST_F(ManagerSetupTest, SettingUpAgainReplacesTheFirstSetUp)
{
    ASSERT_EQ(initManager(manager), 0);
    // An ended bout and a running flash are left over from the first set-up. Without clearing
    // `over`, the second bout would never step.
    manager.over = 1;
    manager.startFlash(60, 30, 255, 255, 255);
    ASSERT_EQ(initManager(manager), 0);
    EXPECT_EQ(manager.over, 0);
    EXPECT_EQ(manager.flashTimer, 0);
    EXPECT_NE(manager.effects, nullptr);
    // The fighters must be linked again to the current effect list, since a pointer kept from the
    // first set-up could refer to one already destroyed.
    EXPECT_EQ(one.actor.effects, manager.effects.get());
}

}  // namespace
