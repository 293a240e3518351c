#pragma once

#include "image/image.h"

namespace material {

// The bullet planes, glowing on black for additive drawing.
enum class BulletLook {
    AMULET,        // a red-bordered white talisman
    HOMING_HEAD,   // a bright magenta orb
    HOMING_TRAIL,  // its softer afterglow
    PILLAR,        // a rising column of light (32x128)
    STAR,          // a yellow five-point star
    STAR_ORB,      // a white-green orb with a sparkle
    NEEDLE,        // a blue-white diamond needle
    DOLL_ORB,      // a red-white orb in a ring
    ICE_SHARD,     // a long cyan crystal
    ICE_MINE,      // a crystal cluster (64x128)
};

Image bulletImage(BulletLook look);

}  // namespace material
