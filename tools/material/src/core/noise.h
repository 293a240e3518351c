#pragma once

#include <cstdint>

namespace material {

// Smooth value noise in [0, 1]; `period` (in lattice cells, 0 for none)
// makes it tile so textures repeat without a seam.
float valueNoise(float x, float y, std::uint32_t seed, int period = 0);
// Several octaves of value noise, normalised to [0, 1].
float fractalNoise(float x, float y, int octaves, std::uint32_t seed, int period = 0);

}  // namespace material
