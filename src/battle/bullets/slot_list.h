#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "platform/win/api.h"

// A fixed list of borrowed entries. An entry keeps its slot until it
// leaves; a new one takes the first empty slot.
template <class T>
class SlotList {
public:
    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    // Every slot empty: 0; -2 when the slots cannot be allocated, which
    // leaves the list with none, so that every add finds it full.
    int allocate(std::uint32_t size)
    {
        release();
        slots.reset(new (std::nothrow) T* [size]());
        if (slots == nullptr) return -2;
        capacity = size;
        return 0;
    }

    void release()
    {
        slots.reset();
        capacity = 0;
    }

    std::uint32_t capacity = 0;
    std::unique_ptr<T*[]> slots;

protected:
    // 0 when listed; -1 for a full list, after the message; -2 for no entry.
    int addOrReport(T* entry, const char* text)
    {
        if (entry == nullptr) return -2;
        for (std::uint32_t i = 0; i < capacity; ++i) {
            if (slots[i] == nullptr) {
                slots[i] = entry;
                return 0;
            }
        }
        plat::win::messageBox(nullptr, text, "error", plat::win::MB_OK);
        return -1;
    }
};
