// Both bullets of the character leave the standard burst where they hit.
#include <gtest/gtest.h>

#include "characters/fiuna/fiuna_mine_bullet.h"
#include "characters/fiuna/fiuna_straight_bullet.h"
#include "characters/common/hit_effect_fixture.h"
#include "fiuna_pools.h"

namespace {

class FiunaHitEffectTest : public HitEffectTest {
protected:
    FiunaPools pools;
};

}  // namespace

TEST_F(FiunaHitEffectTest, BothKindsStartTheNextIdleBurstAtTheirOwnPosition)
{
    // The shot and the mine get different x and z, so a burst placed at the other bullet's
    // position cannot pass.
    const StraightBulletParams shot{1, 1.5f, 2, 0, -0.8f};
    Bullet* straight = pools.fire<Bullet>(FIUNA_BULLET_SHOT, &shot);
    const MineBulletParams centre{-3, 1.5f, 4, 5};
    Bullet* mine = pools.fire<Bullet>(FIUNA_BULLET_MINE, &centre);
    pools.live.updateAll();
    {
        // The bursts are expected in this order: the shot takes number 0, which leaves number 1 as
        // the next idle one for the mine.
        SCOPED_TRACE("shot");
        expectBurstAt(0, *straight);
    }
    {
        SCOPED_TRACE("mine");
        expectBurstAt(1, *mine);
    }
    // Nothing is expected afterwards; the call only has to return when given null.
    mine->spawnHitEffect(nullptr);
}
