/*
 * Places mono sounds in a fixed-length stereo buffer and scales both channels by one factor, which
 * keeps their balance.
 */
#include "audio/stereo.h"

#include <algorithm>
#include <cmath>

#include "core/vec.h"

namespace material {

void Stereo::add(const std::vector<float>& mono, std::size_t at, float gain, float pan)
{
    // Equal-power panning.
    const float angle = (pan + 1.0f) * 0.25f * PI;
    const float gl = gain * std::cos(angle), gr = gain * std::sin(angle);
    // Cuts off what runs past the end. Comparing first keeps the unsigned subtraction from
    // wrapping.
    const std::size_t n = std::min(mono.size(), at < size() ? size() - at : 0);
    for (std::size_t i = 0; i < n; ++i) {
        left[at + i] += mono[i] * gl;
        right[at + i] += mono[i] * gr;
    }
}

void Stereo::normalize(float peak)
{
    float loudest = 0.0f;
    for (std::size_t i = 0; i < size(); ++i) loudest = std::max({loudest, std::fabs(left[i]), std::fabs(right[i])});
    // Silence stays as it is, avoiding a division by zero.
    if (loudest <= 0.0f) return;
    const float k = peak / loudest;
    for (std::size_t i = 0; i < size(); ++i) {
        left[i] *= k;
        right[i] *= k;
    }
}

}  // namespace material
