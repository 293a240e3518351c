/*
 * Replaces the slot table: a zero count returns -1 and keeps the old one, a failed allocation
 * returns -2 and leaves none.
 */
#include "media/util/pointer_array.h"

#include <new>

int PointerArray::allocate(std::uint32_t newCount)
{
    if (newCount == 0) return -1;
    release();
    items = new (std::nothrow) void*[newCount]();
    if (items == nullptr) return -2;
    count = newCount;
    return 0;
}

void PointerArray::release()
{
    delete[] items;
    items = nullptr;
    count = 0;
}
