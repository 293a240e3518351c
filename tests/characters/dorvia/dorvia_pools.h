#pragma once

#include <cstdint>
#include <vector>

#include "characters/common/bullet_pools.h"
#include "characters/dorvia/dorvia_kinds.h"

// One player's pools of the character's two bullet classes, by default
// enough for a few firings of every barrage: planes and bullets per kind,
// straight then ring.
class DorviaPools : public BulletPools {
public:
    explicit DorviaPools(const std::vector<std::uint32_t>& planeSizes = {64, 96},
                         const std::vector<std::uint32_t>& bulletSizes = {64, 96});
};
