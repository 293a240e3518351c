/*
 * Hands BulletPools a factory that picks the bullet class by kind, and 6 as its last argument.
 */
#include "dorvia_pools.h"

#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_straight_bullet.h"

namespace {

std::unique_ptr<Bullet> makeBullet(std::uint32_t kind)
{
    // Kinds other than the ring get a straight bullet.
    if (kind == DORVIA_BULLET_RING) return std::make_unique<DorviaRingBullet>();
    return std::make_unique<DorviaStraightBullet>();
}

}  // namespace

DorviaPools::DorviaPools(const std::vector<std::uint32_t>& planeSizes, const std::vector<std::uint32_t>& bulletSizes)
    : BulletPools(planeSizes, bulletSizes, makeBullet, 6)
{
}
