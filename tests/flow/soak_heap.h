#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer runtimes' own count of what their allocator holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define QUELL_SANITIZER_HEAP 1
#else
#include <malloc.h>
#endif

// Bytes the program holds on the heap now, as its allocator counts them:
// the sanitizer's allocator when one is built in, else glibc's.
inline std::size_t heapInUse()
{
#ifdef QUELL_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
