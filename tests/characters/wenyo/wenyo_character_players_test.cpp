// Both players as Wenyo on the fake back end, each firing her strongest
// shot and special as often as her launchers allow, with no bullet ever
// ending, until both pools of each run out; then both are released and the
// battle scene frees the lists.
#include <gtest/gtest.h>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/launcher.h"
#include "characters/common/character_checks.h"
#include "characters/common/character_fixture.h"
#include "characters/common/stock_messages.h"
#include "characters/wenyo/wenyo_actor.h"
#include "characters/wenyo/wenyo_character.h"
#include "characters/wenyo/wenyo_kinds.h"

namespace {

// 160 nine-shot volleys (every 15 frames) want 1440 of 1024 straight
// bullets; 40 three-ring specials (every 60) want 1200 of 1024 orbit ones.
constexpr int FRAMES = 2400;
constexpr std::size_t MISSING_PER_PLAYER = (1440 - 1024) + (1200 - 1024);

}  // namespace

TEST_F(CharacterTest, TwoWenyosFireUntilTheirPoolsRunOutAndAreReleasedClean)
{
    WenyoCharacter wenyos[2];
    for (int p = 0; p < 2; ++p) {
        wenyos[p].setup(argsFor(p, p == 0 ? COLOUR_NORMAL : COLOUR_ANOTHER));
        ASSERT_NE(wenyos[p].actor, nullptr);
        wenyos[p].actor->level = 2;
    }
    EXPECT_NE(wenyos[0].doll.companionInstance, wenyos[1].doll.companionInstance);
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (int p = 0; p < 2; ++p) {
            PlayerActor& actor = *wenyos[p].actor;
            for (Launcher* launcher : {actor.shotLaunchers.at(2), actor.specialLaunchers.at(2)}) launcher->countDown();
            actor.fireShot();
            actor.fireSpecial();
            barragemanagers[p]->updateAll();
        }
    }
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(testing::Message() << "player " << p + 1);
        EXPECT_EQ(bulletsInUse(wenyos[p], WENYO_BULLET_STRAIGHT), 1024u);
        EXPECT_EQ(bulletsInUse(wenyos[p], WENYO_BULLET_ORBIT), 1024u);
        // Every bullet listed, each in its own player's list, aimed at the
        // other player.
        ASSERT_EQ(bulletManagers[p]->capacity, 2048u);
        for (std::uint32_t i = 0; i < bulletManagers[p]->capacity; ++i) {
            const Bullet* bullet = bulletManagers[p]->slots[i];
            ASSERT_NE(bullet, nullptr) << "slot " << i;
            EXPECT_EQ(bullet->ownerPose, &poses[p]);
            EXPECT_EQ(bullet->targetPose, &poses[1 - p]);
        }
    }
    // Only the stocks ran out, one message per bullet not given; no list
    // overflowed.
    expectMissingBullets(host.win().messageBoxes(), 2 * MISSING_PER_PLAYER);

    for (WenyoCharacter& wenyo : wenyos) {
        wenyo.release();
        EXPECT_EQ(wenyo.actor, nullptr);
        EXPECT_EQ(wenyo.bulletPools.items, nullptr);
        EXPECT_EQ(wenyo.doll.companionInstance, nullptr);
    }
    freeLists();
}
