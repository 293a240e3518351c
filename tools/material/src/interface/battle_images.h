#pragma once

#include "image/image.h"

namespace material {

// The result pictures (512x256): "WIN" in gold, "LOSE" in cold blue.
Image winPicture();
Image losePicture();
// The split-screen divider (800x32): rows 0-15 close the upper half, rows
// 16-31 open the lower one.
Image dividerBar();

}  // namespace material
