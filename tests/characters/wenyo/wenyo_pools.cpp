/*
 * Hands the shared pools a factory that picks the bullet class from its kind.
 */
#include "wenyo_pools.h"

#include "characters/wenyo/wenyo_orbit_bullet.h"
#include "characters/wenyo/wenyo_straight_bullet.h"

namespace {

std::unique_ptr<Bullet> makeBullet(std::uint32_t kind)
{
    // Every kind but orbit, even an unknown one, yields a straight bullet.
    if (kind == WENYO_BULLET_ORBIT) return std::make_unique<WenyoOrbitBullet>();
    return std::make_unique<WenyoStraightBullet>();
}

}  // namespace

WenyoPools::WenyoPools(const std::vector<std::uint32_t>& planeSizes, const std::vector<std::uint32_t>& bulletSizes)
    : BulletPools(planeSizes, bulletSizes, makeBullet, 6)
{
}
