#pragma once

#include "character/fighter.h"

namespace material {

// The puppeteer: short blonde hair with a red band, a blue dress under a
// white capelet, a book in her left hand; her doll floats at her shoulder.
FighterDesign wenyoDesign();

}  // namespace material
