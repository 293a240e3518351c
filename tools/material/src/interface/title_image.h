#pragma once

#include <memory>
#include <vector>

#include "character/fighter_cache.h"
#include "image/image.h"

namespace material {

// The title picture (800x600): the logo over a night sky turning to dawn,
// a great magic circle behind it, the four fighters at the sides, and a calm
// panel where the game writes its menu.
Image titlePicture(const std::vector<std::shared_ptr<FighterCache>>& fighters);

}  // namespace material
