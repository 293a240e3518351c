#pragma once

#include "character/fighter.h"
#include "model/model.h"

namespace material {

// Model file `mesh` of a fighter: the figure's one mesh with its three
// materials in that file's slot order (the texture names those of the
// normal colours) and the file's motion.
Model fighterModel(const FighterDesign& design, const Figure& figure, int mesh);

}  // namespace material
