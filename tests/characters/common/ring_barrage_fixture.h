#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/bullets/barrage.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/bullet_pools.h"
#include "characters/common/ring_starts.h"

// One power level of a ring special: its barrage and how many rings of ten
// it opens.
struct RingLevel {
    const char* name;
    std::unique_ptr<Barrage> (*make)(BulletPools&);
    std::uint32_t rings;
};

// The checks every ring special passes, whichever character's bullets it
// turns, with the battle's sounds loaded.
class RingBarrageTest : public BattleSoundsTest {
protected:
    // Each level, on pools of its own and fired from an owner at (3, 1, -2)
    // facing 30, lists its rings of ten at once and plays nothing yet; the
    // bullets turn `step` a frame and hit for `damage`.
    template <class Pools>
    void expectEveryLevelOpensItsRings(const std::vector<RingLevel>& levels, float step, std::int32_t damage)
    {
        for (const RingLevel& level : levels) {
            SCOPED_TRACE(level.name);
            Pools pools;
            pools.owner = {3, 1, -2, 30};
            auto barrage = level.make(pools);
            played();
            ASSERT_EQ(barrage->count, 10 * level.rings);
            ASSERT_EQ(barrage->fire(0), 0);
            ASSERT_EQ(pools.listed(), 10 * level.rings);
            EXPECT_EQ(barrage->endDelay, 20u);
            EXPECT_TRUE(played().empty());
            expectRingsOpened(pools, *barrage, step);
            EXPECT_EQ(barrage->bullets[0]->damage(), damage);
        }
    }

    // The barrage on a launcher of the cooldown, pressed every frame from
    // frame 0 for ten frames past the cooldown: it closes with the special
    // sound alone at its 21st update, and fires again when the cooldown
    // is over.
    void expectSpecialSoundAtTheTwentyFirstUpdate(BulletPools& pools, Barrage& barrage, std::int32_t cooldown);

    // The barrage launched from pools short of its bullets: a message for
    // each one missing, the `got` it took placed and listed, the rest left
    // empty, and the launcher counts the firing.
    void expectFiringShortOfBullets(BulletPools& pools, Barrage& barrage, std::int32_t cooldown, std::uint32_t got);
};
