#pragma once

#include "character/fighter.h"

namespace material {

// The shrine maiden: red and white, long dark hair with a big bow, wide
// white cuffs and a paper wand; her orb floats beside her.
FighterDesign kestaDesign();

}  // namespace material
