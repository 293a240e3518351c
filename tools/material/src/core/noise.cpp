/*
 * Makes repeatable noise by hashing the four lattice corners round a point and blending them with
 * eased weights. fractalNoise sums such layers, halving the strength and doubling the frequency
 * each time.
 */
#include "core/noise.h"

#include <cmath>

#include "core/random.h"

namespace material {

namespace {

int wrap(int v, int period)
{
    if (period <= 0) return v;
    // The remainder takes the sign of v, so -1 with period 4 gives -1 and is lifted to 3.
    const int r = v % period;
    return r < 0 ? r + period : r;
}

float fade(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float valueNoise(float x, float y, std::uint32_t seed, int period)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = fade(x - fx), ty = fade(y - fy);
    const auto at = [&](int dx, int dy) { return hashUnit(wrap(ix + dx, period), wrap(iy + dy, period), seed); };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, std::uint32_t seed, int period)
{
    float sum = 0.0f, weight = 0.0f, amplitude = 1.0f, scale = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        // The period grows with the frequency, 4, 8, 16, so each octave still repeats over the
        // same stretch of x and y.
        sum += valueNoise(x * scale, y * scale, seed + static_cast<std::uint32_t>(o) * 101u,
                          period > 0 ? period * static_cast<int>(scale) : 0) *
               amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        scale *= 2.0f;
    }
    return sum / weight;
}

}  // namespace material
