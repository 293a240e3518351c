// Her set-up with one allocation failing, at points spread over all of it:
// nothing later uses what was not made, the fighter that is left plays,
// and the release frees the rest (the sanitizer's leak check sees to that).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character_fixture.h"
#include "characters/common/failing_allocation.h"
#include "characters/fiuna/fiuna_character.h"
#include "platform/crt/rand.h"

namespace {

// Every launcher she has fires, her lists run and draw, her fighter and
// HUD draw, as far as they were made.
void play(FiunaCharacter& c, DrawList& list, BulletManager* bullets, Barragemanager* barrages)
{
    for (int frame = 0; frame < 30; ++frame) {
        if (PlayerActor* actor = c.actor.get()) {
            for (const LauncherGroup* group : {&actor->shotLaunchers, &actor->specialLaunchers})
                for (std::uint32_t level = 0; level < group->count; ++level)
                    if (Launcher* launcher = group->at(level)) {
                        launcher->countDown();
                        launcher->launch();
                    }
            actor->status.flags.set(ACTION_SPELL_CUTIN);
            actor->placeModel();
            actor->draw(&list);
            if (actor->hud != nullptr) actor->hud->drawPlayerPanel();
        }
        if (barrages != nullptr) barrages->updateAll();
        if (bullets != nullptr) {
            bullets->drawAll();
            bullets->updateAll();
        }
        list.drawAll();
    }
}

}  // namespace

TEST_F(CharacterTest, FiunaWithAnAllocationFailingAnywhereInHerSetUpPlaysAndReleasesWhole)
{
    FiunaCharacter fiuna;
    std::uint64_t total = 0;
    {
        FailingAllocation counting;
        fiuna.setup(argsFor(0));
        total = counting.count();
    }
    fiuna.release();
    freeLists();
    ASSERT_GT(total, 20000u);

    std::vector<std::uint64_t> points;
    for (std::uint64_t n = 1; n < total; n *= 3) points.push_back(n);
    points.push_back(total / 2);
    points.push_back(total - 1);
    points.push_back(total);
    plat::crt::srand(2);
    for (std::uint64_t n : points) {
        SCOPED_TRACE(n);
        {
            FailingAllocation failing(n);
            fiuna.setup(argsFor(0));
            ASSERT_TRUE(failing.failed());
        }
        play(fiuna, drawList, bulletManagers[0], barragemanagers[0]);
        fiuna.release();
        EXPECT_EQ(fiuna.actor, nullptr);
        EXPECT_EQ(fiuna.bulletPools.items, nullptr);
        freeLists();
    }
}
