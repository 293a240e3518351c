#pragma once

#include "character/fighter.h"

namespace material {

// The witch: a tall black hat, blonde hair with a braid, a black dress with
// a white apron and a broom trailing behind her.
FighterDesign dorviaDesign();

}  // namespace material
