#pragma once

#include <cstdint>
#include <vector>

#include "characters/common/bullet_pools.h"
#include "characters/wenyo/wenyo_kinds.h"

// One player's pools of the character's two bullet classes, by default
// enough for a few firings of every barrage: planes and bullets per kind,
// straight then orbit.
class WenyoPools : public BulletPools {
public:
    explicit WenyoPools(const std::vector<std::uint32_t>& planeSizes = {64, 96},
                        const std::vector<std::uint32_t>& bulletSizes = {64, 96});
};
