#pragma once

#include "model/model.h"

namespace material {

// The library hall around the arena: parquet floor, bookshelf walls between
// stone pillars, stained-glass windows above, a coffered ceiling and
// free-standing bookcases in the aisles. Its floor is at y = 10, as the
// stage stands 10 units low.
Model libraryModel();

}  // namespace material
