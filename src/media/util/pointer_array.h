#pragma once

#include <cstdint>

// A counted table of pointer slots, null when allocated. It owns the slots,
// not what they point to: users free the pointees before releasing.
class PointerArray {
public:
    PointerArray() = default;
    ~PointerArray() { release(); }
    PointerArray(const PointerArray&) = delete;
    PointerArray& operator=(const PointerArray&) = delete;

    int allocate(std::uint32_t newCount);
    void release();

    std::uint32_t count = 0;
    void** items = nullptr;
};
