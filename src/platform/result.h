#pragma once

#include <cstdint>

namespace plat {

// Every call of the layer answers with one of these codes, the way the
// original interfaces did: zero or positive is success, negative a failure.
using Result = std::int32_t;

inline constexpr Result OK = 0;
inline constexpr Result FALSE_OK = 1;  // success that did nothing
inline constexpr Result FAIL = -1;
inline constexpr Result INVALID_CALL = -2;
inline constexpr Result INVALID_DATA = -3;
inline constexpr Result INPUT_LOST = -4;
inline constexpr Result OUT_OF_MEMORY = -5;
inline constexpr Result NOT_AVAILABLE = -6;

constexpr bool succeeded(Result r) { return r >= 0; }
constexpr bool failed(Result r) { return r < 0; }

}  // namespace plat
