/*
 * Produces repeatable pseudo-random numbers, either as a sequence from a 64-bit state or as a
 * stateless hash of two coordinates and a seed. All mixing relies on unsigned wraparound.
 */
#include "core/random.h"

namespace material {

std::uint64_t Random::next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Only the top 24 bits are kept, which a float holds exactly, so the result cannot round up to 1.
float Random::unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }

int Random::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

std::uint32_t hash32(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x27D4EB2Du;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return static_cast<float>(hash32(x, y, seed) >> 8) / static_cast<float>(1u << 24);
}

}  // namespace material
