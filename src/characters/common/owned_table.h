#pragma once

#include <cstdint>
#include <memory>
#include <new>

// A counted table of owned objects: each slot an object or null. The slots
// are a plain pointer table, so pools built on it serve the stocks and the
// fighter's launcher groups as they are.
template <class T>
class OwnedTable {
public:
    OwnedTable() = default;
    ~OwnedTable() { release(); }
    OwnedTable(const OwnedTable&) = delete;
    OwnedTable& operator=(const OwnedTable&) = delete;

    // n empty slots in place of the old table: true; false, with no slots,
    // when they cannot be allocated.
    bool allocate(std::uint32_t n)
    {
        release();
        items.reset(new (std::nothrow) T* [n]());
        if (items == nullptr) return false;
        count = n;
        return true;
    }

    // Null past the table or for an empty slot.
    T* at(std::uint32_t i) const { return i < count ? items[i] : nullptr; }
    // Takes ownership; nothing past the table (the object is then freed).
    void put(std::uint32_t i, T* object)
    {
        std::unique_ptr<T> owned(object);
        if (i >= count) return;
        delete items[i];
        items[i] = owned.release();
    }

    // The objects in slot order, then the table.
    void release()
    {
        for (std::uint32_t i = 0; i < count; ++i) {
            delete items[i];
            items[i] = nullptr;
        }
        items.reset();
        count = 0;
    }

    std::uint32_t count = 0;
    std::unique_ptr<T*[]> items;
};
