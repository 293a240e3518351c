#pragma once

#include <cstdint>

#include "characters/common/bullet_pools.h"
#include "characters/kesta/kesta_kinds.h"

// How many planes of each plane kind and bullets of each bullet kind.
struct KestaPoolSizes {
    std::uint32_t planes[KESTA_PLANE_KINDS];
    std::uint32_t bullets[KESTA_BULLET_KINDS];
};

// Enough for a few firings of every barrage.
inline constexpr KestaPoolSizes SMALL_KESTA_POOLS = {{64, 16, 48, 300}, {64, 16, 4, 4, 300}};

// One player's pools of the character's bullet classes.
class KestaPools : public BulletPools {
public:
    explicit KestaPools(const KestaPoolSizes& sizes = SMALL_KESTA_POOLS);
};
