#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "platform/win/api.h"

// Fixed pools of one object type, one pool per kind, handed out by each
// object's inUse byte. The tables belong to the stock; the pools and their
// objects to whoever built them.
template <class T>
class PoolStock {
public:
    PoolStock() = default;
    PoolStock(const PoolStock&) = delete;
    PoolStock& operator=(const PoolStock&) = delete;

    // Empty tables for the kinds: 0; -2 when they cannot be allocated, which
    // leaves the stock without kinds.
    int allocate(std::uint32_t kindCount)
    {
        release();
        capacity.reset(new (std::nothrow) std::uint32_t[kindCount]());
        array.reset(new (std::nothrow) T** [kindCount]());
        if (capacity == nullptr || array == nullptr) {
            release();
            return -2;
        }
        kinds = kindCount;
        return 0;
    }

    // -1 for a kind the stock does not have.
    int setKind(std::uint32_t kind, std::uint32_t size, T** pool)
    {
        if (kind >= kinds) return -1;
        capacity[kind] = size;
        array[kind] = pool;
        return 0;
    }

    void release()
    {
        capacity.reset();
        array.reset();
        kinds = 0;
    }

    std::uint32_t kinds = 0;
    std::unique_ptr<std::uint32_t[]> capacity;
    std::unique_ptr<T**[]> array;

protected:
    // The first free object of the kind, now in use. Null for a kind the
    // stock lacks; null with the message when every one is taken.
    T* take(std::uint32_t kind, const char* text, const char* caption)
    {
        if (kind >= kinds) return nullptr;
        T** pool = array[kind];
        for (std::uint32_t i = 0; pool != nullptr && i < capacity[kind]; ++i) {
            T* object = pool[i];
            if (object != nullptr && object->inUse == 0) {
                object->inUse = 1;
                return object;
            }
        }
        plat::win::messageBox(nullptr, text, caption, plat::win::MB_OK);
        return nullptr;
    }
};
