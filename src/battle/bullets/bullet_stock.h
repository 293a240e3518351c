#pragma once

#include <cstdint>

#include "battle/bullets/bullet.h"
#include "battle/bullets/pool_stock.h"

// A character's bullets, one pool per bullet kind.
class BulletStock : public PoolStock<Bullet> {
public:
    Bullet* getBullet(std::uint32_t kind) { return take(kind, "BulletStock mem over", "BulletStock::getBullet()"); }
};
