#pragma once

#include <cstdint>

#include "core/vec.h"

namespace material {

// A colour with straight (not premultiplied) alpha, components in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB, opaque.
inline Color rgb(std::uint32_t hex, float alpha = 1.0f)
{
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

inline Color mix(Color a, Color b, float t)
{
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Scales the colour components, keeping alpha.
inline Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace material
