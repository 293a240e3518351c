#pragma once

#include <cstdint>

// The game allocates with nothrow new and copes with a null result. While a
// FailingAllocation is armed, the n-th such allocation from its arming
// (1 = the next) returns null; every allocation is counted.
class FailingAllocation {
public:
    // Counts only, failing none.
    FailingAllocation() : FailingAllocation(0) {}
    explicit FailingAllocation(std::uint64_t n);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Nothrow allocations since arming.
    std::uint64_t count() const;
    bool failed() const;
};
