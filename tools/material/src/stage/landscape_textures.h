#pragma once

#include "image/image.h"

namespace material {

enum class Season { SUMMER, AUTUMN, WINTER };

// Tiling ground: grass, fallen leaves, snow.
Image groundTexture(Season season);
// Mountain slopes from the peaks (top) down to the forest, then a band of
// leaves and a band of bark for the trees; repeats across.
Image mountainTexture(Season season);
// The sky from the zenith (top row) to the horizon (bottom rows).
Image skyTexture(Season season);
// White cloud puffs, grey underneath (bottom rows).
Image cloudTexture();

}  // namespace material
