/*
 * Allocates and frees one mesh's slot array, with count at 0 whenever there is none.
 */
#include "media/graphics/texture_list.h"

#include <new>

int TextureList::create(std::uint32_t n)
{
    if (n == 0) return -1;
    release();
    slots.reset(new (std::nothrow) Texture*[n]());
    if (slots != nullptr) count = n;
    return 0;
}

void TextureList::release()
{
    slots.reset();
    count = 0;
}
