/*
 * Looks up, places and frees the texture lists of a set, checking each index against the set's
 * count.
 */
#include "media/graphics/texture_set.h"

#include <new>

#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"

TextureList* textureListAt(const PointerArray* set, std::uint32_t k)
{
    if (set == nullptr || k >= set->count) return nullptr;
    return static_cast<TextureList*>(set->items[k]);
}

bool placeTextureList(std::unique_ptr<PointerArray>& set, std::uint32_t k, TextureList* list)
{
    if (set == nullptr || k >= set->count) {
        // The larger array is filled before it replaces the old one, so a failed allocation leaves
        // the set untouched.
        auto grown = std::unique_ptr<PointerArray>(new (std::nothrow) PointerArray());
        if (grown == nullptr || grown->allocate(k + 1) != 0) return false;
        for (std::uint32_t i = 0; set != nullptr && i < set->count; ++i) grown->items[i] = set->items[i];
        set = std::move(grown);
    }
    set->items[k] = list;
    return true;
}

void deleteTextureList(TextureList* list, bool withTextures)
{
    if (list == nullptr) return;
    // The textures must go first, since deleting the list frees the slots that point to them.
    for (std::uint32_t j = 0; withTextures && j < list->count; ++j) delete list->slots[j];
    delete list;
}
