#pragma once

#include "character/fighter.h"

namespace material {

// The broom flyer, tall and lean: a short rust-orange flight jacket with a
// cream fleece collar, a belt and rolled sleeves, dark trousers tucked into
// tall boots, flying goggles pushed up on short tousled dark hair, green
// eyes. She carries her broom low and level like a lance, handle ahead and
// bristles behind. The other colours turn the jacket steel blue.
FighterDesign dorviaDesign();

}  // namespace material
