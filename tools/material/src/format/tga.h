#pragma once

#include "core/bytes.h"
#include "image/image.h"

namespace material {

// An uncompressed 32-bit TGA with 8 alpha bits, stored bottom row first
// (the origin every reader assumes when it ignores the descriptor).
Bytes encodeTga(const Image& image);

}  // namespace material
