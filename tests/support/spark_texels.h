#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// A size x size A8R8G8B8 picture of one colour whose alpha falls off from
// the middle to nothing at the edge: a soft round spark.
inline std::vector<std::uint32_t> sparkTexels(std::uint32_t size, std::uint32_t rgb)
{
    std::vector<std::uint32_t> texels(std::size_t{size} * size);
    for (std::uint32_t y = 0; y < size; ++y)
        for (std::uint32_t x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.5f;
            const float r = 2.0f * std::sqrt(dx * dx + dy * dy);
            const auto a = static_cast<std::uint32_t>(255.0f * (r < 1.0f ? 1.0f - r : 0.0f));
            texels[y * size + x] = a << 24 | (rgb & 0xFFFFFF);
        }
    return texels;
}
