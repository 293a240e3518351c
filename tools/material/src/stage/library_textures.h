#pragma once

#include <string>

#include "image/image.h"

namespace material {

// The library's nine textures, by the names its stage gives them in order:
// wall_wood, stand, library_floor, wall_library, wall_library2, library_up,
// wall_stend, wall_stone, wall_normal.
inline constexpr int LIBRARY_TEXTURE_COUNT = 9;
const char* libraryTextureName(int index);
Image libraryTexture(int index);
// The same texture as it looks while a spell card darkens the library:
// deep blue-violet, with the stained glass still glowing.
Image darkLibraryTexture(int index);

}  // namespace material
