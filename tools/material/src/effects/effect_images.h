#pragma once

#include "image/image.h"

namespace material {

// Hit sparks: eight 16x16 cells in two rows of four.
Image particleSheet();
// The growing ring of a hit, 256x256.
Image ringImage();
// One lightning bolt rising from the bottom edge, 32x256.
Image thunderImage();
// The power item: a glowing red box with a white P, 64x64.
Image powerItemImage();

}  // namespace material
