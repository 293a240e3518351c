#pragma once

#include <cstdint>
#include <memory>

#include "media/util/pointer_array.h"

class TextureList;

// A texture set is a PointerArray of TextureList pointers, entry k serving
// the k-th mesh of a model file.

// Entry k, or null past the end.
TextureList* textureListAt(const PointerArray* set, std::uint32_t k);

// Puts `list` into entry k, first growing the set (or making it) to k + 1
// entries when it is shorter; false, with nothing changed, when that
// cannot be allocated.
bool placeTextureList(std::unique_ptr<PointerArray>& set, std::uint32_t k, TextureList* list);

// Frees the list, and with `withTextures` the textures in its slots too.
void deleteTextureList(TextureList* list, bool withTextures);
