// Both players' characters: independent objects, mirrored poses.
#include <gtest/gtest.h>

#include <set>

#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/player_actor.h"
#include "app/game_context.h"
#include "character_fixture.h"
#include "media/graphics/texture.h"
#include "test_descriptors.h"

// Both set-ups use the same device, camera and draw list, while argsFor gives each player its own
// keys and list slots and swaps the two poses. The pointer comparisons catch a piece shared by
// mistake, and the shot at the end shows that firing does not cross over.
TEST_F(CharacterTest, BothPlayersChoosingOneCharacterGetIndependentPiecesAndLists)
{
    for (auto shape : {kestaShaped, fiunaShaped}) {
        TestCharacter first(shape(Pools::Few));
        TestCharacter second(shape(Pools::Few));
        first.setup(argsFor(0, COLOUR_NORMAL));
        second.setup(argsFor(1, COLOUR_ANOTHER));

        EXPECT_NE(bulletManagers[0], bulletManagers[1]);
        EXPECT_NE(barragemanagers[0], barragemanagers[1]);
        EXPECT_NE(first.actor.get(), second.actor.get());
        EXPECT_NE(first.actor->hud, second.actor->hud);
        EXPECT_NE(first.bulletStock.get(), second.bulletStock.get());
        EXPECT_NE(first.bulletPools.at(0)->at(0), second.bulletPools.at(0)->at(0));
        EXPECT_NE(first.planePools.at(0)->at(0), second.planePools.at(0)->at(0));
        EXPECT_NE(first.textures[0]->getTexture(), second.textures[0]->getTexture());

        // Player 2 aims at player 1 and stands on its own record: the mirror.
        const Bullet* bullet = second.bulletPools.at(0)->at(0);
        EXPECT_EQ(bullet->targetPose, &poses[0]);
        EXPECT_EQ(bullet->ownerPose, &poses[1]);
        EXPECT_EQ(first.bulletPools.at(0)->at(0)->targetPose, &poses[1]);
        EXPECT_EQ(second.barrageGroups.at(0)->at(0)->bulletManager, bulletManagers[1]);
        EXPECT_EQ(second.launcherGroups.at(0)->at(0)->manager, barragemanagers[1]);

        // Firing player 1's shot fills only player 1's lists.
        ASSERT_EQ(first.actor->shotLaunchers.at(0)->launch(), 0);
        // Slot 0 is the first to fill in an empty list, so looking at it alone tells whether
        // anything was added.
        EXPECT_NE(barragemanagers[0]->slots[0], nullptr);
        EXPECT_EQ(barragemanagers[1]->slots[0], nullptr);
        EXPECT_NE(bulletManagers[0]->slots[0], nullptr);
        EXPECT_EQ(bulletManagers[1]->slots[0], nullptr);
        // The launcher that did not fire must still be ready, although its twin has just been
        // used.
        EXPECT_EQ(second.actor->shotLaunchers.at(0)->cooldown, 0u);

        first.release();
        second.release();
        // The next shape's set-up hands out its lists through the same two slots, so the old ones
        // must go first or their pointers would be lost.
        freeLists();
    }
}
