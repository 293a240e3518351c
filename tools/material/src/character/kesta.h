#pragma once

#include "character/fighter.h"

namespace material {

// The staff fighter: a knee-length teal coat trimmed in bronze, open below
// the waist, over a cream high-collared shirt, charcoal trousers and brown
// boots; a short side-parted silver crop and amber eyes. She holds a short
// dark staff tipped with a teal crystal; her orb floats at her side. The
// other colours turn the coat wine red with pale gold trim.
FighterDesign kestaDesign();

}  // namespace material
