#pragma once

#include <cstdint>
#include <vector>

#include "characters/common/bullet_pools.h"
#include "characters/fiuna/fiuna_kinds.h"

// One player's pools of the character's two bullet classes, by default
// enough for a few firings of every barrage: planes and bullets per kind,
// shot then mine.
class FiunaPools : public BulletPools {
public:
    explicit FiunaPools(const std::vector<std::uint32_t>& planeSizes = {64, 256},
                        const std::vector<std::uint32_t>& bulletSizes = {64, 256});
};
