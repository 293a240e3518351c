/*
 * Replaces the nothrow forms of operator new so that a chosen allocation can return null. A
 * FailingAllocation resets the counters and arms them, failsNow counts and compares, and the
 * destructor disarms. The state is global, so two live objects would disturb each other.
 */
#include "failing_allocation.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace {

std::atomic<bool> armed{false};
std::atomic<std::uint64_t> counted{0};
std::atomic<std::uint64_t> failAt{0};
std::atomic<bool> didFail{false};

bool failsNow()
{
    if (!armed.load()) return false;
    const std::uint64_t n = ++counted;
    // Counting starts at 1, so a failAt of 0 matches nothing; with 3, the third allocation alone
    // fails.
    if (n != failAt.load()) return false;
    didFail = true;
    return true;
}

}  // namespace

FailingAllocation::FailingAllocation(std::uint64_t n)
{
    counted = 0;
    failAt = n;
    didFail = false;
    armed = true;
}

FailingAllocation::~FailingAllocation() { armed = false; }

std::uint64_t FailingAllocation::count() const { return counted.load(); }

bool FailingAllocation::failed() const { return didFail.load(); }

// The plain forms allocate, so every object is freed by the delete that
// matches how it was made.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (failsNow()) return nullptr;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (failsNow()) return nullptr;
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}
