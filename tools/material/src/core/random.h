#pragma once

#include <cstdint>

namespace material {

// A small seeded generator (SplitMix64): the same numbers on every machine,
// which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [0, 1).
    float unit();
    // Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Uniform integer in [0, n).
    int below(int n);

private:
    std::uint64_t state_;
};

// A stable hash of integer coordinates, for noise and per-item variation.
std::uint32_t hash32(std::int32_t x, std::int32_t y, std::uint32_t seed);
float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);

}  // namespace material
