/*
 * Hands the base pools their sizes and a maker that turns the mine kind into a mine bullet and any
 * other kind into a straight shot.
 */
#include "fiuna_pools.h"

#include "characters/fiuna/fiuna_mine_bullet.h"
#include "characters/fiuna/fiuna_straight_bullet.h"

namespace {

std::unique_ptr<Bullet> makeBullet(std::uint32_t kind)
{
    if (kind == FIUNA_BULLET_MINE) return std::make_unique<FiunaMineBullet>();
    return std::make_unique<FiunaStraightBullet>();
}

}  // namespace

FiunaPools::FiunaPools(const std::vector<std::uint32_t>& planeSizes, const std::vector<std::uint32_t>& bulletSizes)
    : BulletPools(planeSizes, bulletSizes, makeBullet, 6)
{
}
