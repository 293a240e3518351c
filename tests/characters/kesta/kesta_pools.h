#pragma once

#include "characters/bullet_pools.h"
#include "characters/kesta/kesta_kinds.h"

// Enough for a few firings of every barrage.
inline const PoolSizes SMALL_KESTA_POOLS = {{64, 16, 48, 300}, {64, 16, 4, 4, 300}};

// The pools of the character's bullet kinds, with a slot for each barrage.
class KestaPools : public BulletPools {
public:
    explicit KestaPools(const PoolSizes& sizes = SMALL_KESTA_POOLS);
};
