#pragma once

#include <cstdint>

// The run-time's random numbers: one sequence for the whole process, the
// same on every run.
namespace plat::crt {

inline constexpr int RAND_MAX_VALUE = 0x7FFF;

int rand();
void srand(std::uint32_t seed);

}  // namespace plat::crt
