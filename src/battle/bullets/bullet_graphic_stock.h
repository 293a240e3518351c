#pragma once

#include <cstdint>

#include "battle/billboard_quad.h"
#include "battle/bullets/pool_stock.h"

// A character's bullet planes, one pool per plane kind.
class BulletGraphicStock : public PoolStock<BillboardQuad> {
public:
    BillboardQuad* getPlaneOne(std::uint32_t kind)
    {
        return take(kind, "BulletGraphicStock mem over", "BulletGraphicStock::getPlaneOne()");
    }
};
