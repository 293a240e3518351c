/*
 * Steps a linear congruential generator modulo 2^32 and returns bits 16 to 30; the initial state
 * gives 41 first.
 */
#include "platform/crt/rand.h"

namespace plat::crt {

namespace {
std::uint32_t state = 1;
}

int rand()
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

void srand(std::uint32_t seed) { state = seed; }

}  // namespace plat::crt
