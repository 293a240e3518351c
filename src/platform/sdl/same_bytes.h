#pragma once

#include <cstring>

namespace plat::sdl {

// Whether two values hold the same bytes. GL state is compared this way: a
// NaN equals itself and -0 is not 0, just as in what GL is sent.
template <typename T>
bool sameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace plat::sdl
