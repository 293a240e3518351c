/*
 * Turns a table of sizes into the two count lists that the pool base takes, and hands it a factory
 * that makes the matching class for each bullet kind.
 */
#include "kesta_pools.h"

#include <iterator>

#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_pillar_bullet.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/kesta/kesta_rising_bullet2.h"
#include "characters/kesta/kesta_straight_bullet.h"

namespace {

std::unique_ptr<Bullet> makeBullet(std::uint32_t kind)
{
    switch (kind) {
    case KESTA_BULLET_STRAIGHT: return std::make_unique<KestaStraightBullet>();
    case KESTA_BULLET_HOMING: return std::make_unique<KestaHomingBullet>();
    case KESTA_BULLET_RISING: return std::make_unique<KestaRisingBullet>();
    case KESTA_BULLET_RISING2: return std::make_unique<KestaRisingBullet2>();
    // The pillar is the fallback, so a new bullet kind without a case of its own would come out as
    // a pillar.
    default: return std::make_unique<KestaPillarBullet>();
    }
}

}  // namespace

KestaPools::KestaPools(const KestaPoolSizes& sizes)
    : BulletPools({std::begin(sizes.planes), std::end(sizes.planes)},
                  {std::begin(sizes.bullets), std::end(sizes.bullets)}, makeBullet, 9)
{
}
