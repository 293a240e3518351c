// Both players as Dorvia on the fake back end, firing their strongest shot
// and special as often as the launchers allow until both bullet pools of
// each are used up; then both are released.
#include <gtest/gtest.h>

#include <string>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/player_actor.h"
#include "characters/common/character_checks.h"
#include "characters/common/character_fixture.h"
#include "characters/dorvia/dorvia_character.h"
#include "characters/dorvia/dorvia_kinds.h"

TEST_F(CharacterTest, TwoDorviasFireUntilTheirPoolsRunOutWithoutOverfillingTheirLists)
{
    DorviaCharacter dorvias[2];
    for (int p = 0; p < 2; ++p) {
        dorvias[p].setup(argsFor(p, p == 0 ? COLOUR_NORMAL : COLOUR_ANOTHER));
        ASSERT_NE(dorvias[p].actor, nullptr);
        dorvias[p].actor->level = 2;
    }
    // The special fires every 50 frames, 30 ring bullets at a time: its
    // pool is out on the 35th; the shot's, ten at a time, on the 103rd.
    for (int frame = 0; frame < 1800; ++frame) {
        for (int p = 0; p < 2; ++p) {
            PlayerActor& actor = *dorvias[p].actor;
            for (Launcher* launcher : {actor.shotLaunchers.at(2), actor.specialLaunchers.at(2)}) {
                launcher->countDown();
                launcher->launch();
            }
            barragemanagers[p]->updateAll();
        }
    }
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(testing::Message() << "player " << p + 1);
        EXPECT_EQ(bulletsInUse(dorvias[p], DORVIA_BULLET_STRAIGHT), 1024u);
        EXPECT_EQ(bulletsInUse(dorvias[p], DORVIA_BULLET_RING), 1024u);
        // Every bullet listed, each in its own player's list.
        ASSERT_EQ(bulletManagers[p]->capacity, 2048u);
        for (std::uint32_t i = 0; i < bulletManagers[p]->capacity; ++i) {
            ASSERT_NE(bulletManagers[p]->slots[i], nullptr) << "slot " << i;
            EXPECT_EQ(bulletManagers[p]->slots[i]->ownerPose, &poses[p]);
        }
    }
    std::size_t outOfBullets = 0;
    for (const auto& box : host.win().messageBoxes()) {
        EXPECT_EQ(box.text, "BulletStock mem over") << "only the stocks run out, never a list";
        outOfBullets += box.text == "BulletStock mem over" ? 1 : 0;
    }
    EXPECT_GT(outOfBullets, 0u);

    for (DorviaCharacter& dorvia : dorvias) {
        dorvia.release();
        EXPECT_EQ(dorvia.actor, nullptr);
        EXPECT_EQ(dorvia.bulletPools.items, nullptr);
        EXPECT_EQ(dorvia.models[MESH_IDLE], nullptr);
    }
    // The lists are the battle scene's; freeing them after the characters
    // touches no bullet.
    freeLists();
}
