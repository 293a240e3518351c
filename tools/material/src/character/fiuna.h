#pragma once

#include "character/fighter.h"

namespace material {

// The ice fairy: small, light blue hair under a big bow, a blue dress and
// six crystal wings; she hovers above the ground.
FighterDesign fiunaDesign();

}  // namespace material
