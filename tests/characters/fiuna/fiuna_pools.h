#pragma once

#include "characters/bullet_pools.h"
#include "characters/fiuna/fiuna_kinds.h"

// Enough for a few firings of every barrage.
inline const PoolSizes SMALL_FIUNA_POOLS = {{64, 256}, {64, 256}};

// The pools of the character's two bullet kinds, with a slot for each barrage.
class FiunaPools : public BulletPools {
public:
    explicit FiunaPools(const PoolSizes& sizes = SMALL_FIUNA_POOLS);
};
