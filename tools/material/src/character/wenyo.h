#pragma once

#include "character/fighter.h"

namespace material {

// The scholar: a floor-length plum robe with gold trim, wide sleeves and a
// cream sash, a leather satchel on a strap across her, long auburn hair
// parted in the middle and worn in one thick braid down her back. She holds
// her book open on her left hand; her doll floats at her shoulder. Her other
// colours turn the robe forest green.
FighterDesign wenyoDesign();

}  // namespace material
