#pragma once

#include "character/fighter.h"

namespace material {

// The trapper: short and quick, a belted sand tunic to mid-thigh over dark
// leggings and soft boots, a short violet cape with its hood up over a
// copper bob, a pouch and a spiked seed-pod charm at her belt. Her other
// colours: an ash-grey tunic under a coral cape.
FighterDesign fiunaDesign();

}  // namespace material
