// The barrages of the two spell cards that are never available.
#include <gtest/gtest.h>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/kesta/kesta_first_spell_barrage.h"
#include "characters/kesta/kesta_second_spell_barrage.h"
#include "kesta_pools.h"

namespace {

class KestaSpellBarragesTest : public BattleSoundsTest {};

// Returns void because ASSERT_EQ can only leave a void function; a failed launch ends this helper
// but not the test that called it.
template <class B>
void expectListedForOneUpdateOnly(KestaPools& pools)
{
    auto barrage = pools.barrage<B>();
    Launcher launcher;
    launcher.setup(&pools.running, 60, barrage.get());
    ASSERT_EQ(launcher.launch(), 0);
    // Slot 0 is free for the second barrage on the same pools only because the first has already
    // left the list.
    EXPECT_EQ(pools.running.slots[0], barrage.get());
    pools.running.updateAll();
    EXPECT_EQ(pools.running.slots[0], nullptr);
    EXPECT_EQ(barrage->active, 0);
    // Nothing here calls countDown, so the full wait is still there after the update.
    EXPECT_EQ(launcher.cooldown, 60u);
    EXPECT_EQ(barrage->bullets[0], nullptr);
    EXPECT_EQ(barrage->bullets[1], nullptr);
}

}  // namespace

TEST_F(KestaSpellBarragesTest, EitherIsListedForOneUpdateAndChangesNothingElse)
{
    KestaPools pools;
    expectListedForOneUpdateOnly<KestaFirstSpellBarrage>(pools);
    expectListedForOneUpdateOnly<KestaSecondSpellBarrage>(pools);
    EXPECT_EQ(pools.listed(), 0u);
    for (std::uint32_t kind = 0; kind < KESTA_BULLET_KINDS; ++kind) EXPECT_EQ(pools.bulletsInUse(kind), 0u);
    EXPECT_TRUE(played().empty());
}
