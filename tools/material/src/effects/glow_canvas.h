#pragma once

#include "image/image.h"

namespace material {

// A picture for additive drawing: opaque black, which adds nothing, so only
// the light painted on it shows.
Image glowCanvas(int width, int height);

}  // namespace material
