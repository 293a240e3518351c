#pragma once

#include <cstdint>

// The records the device's operations take, laid out field by field as the
// game reads and compares them.
namespace plat::gfx {

// 0xAARRGGBB.
using Color = std::uint32_t;

constexpr Color colorArgb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return (a & 0xFF) << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

struct ColorValue {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColorValue&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

// Row vectors: a point is transformed as p x M, translation in the last row.
struct Matrix {
    float m[4][4] = {};

    static constexpr Matrix identity()
    {
        Matrix out;
        for (int i = 0; i < 4; ++i) out.m[i][i] = 1.0f;
        return out;
    }
    bool operator==(const Matrix&) const = default;
};

inline constexpr std::uint32_t D3DLIGHT_POINT = 1;
inline constexpr std::uint32_t D3DLIGHT_SPOT = 2;
inline constexpr std::uint32_t D3DLIGHT_DIRECTIONAL = 3;

struct Light {
    std::uint32_t type = 0;
    ColorValue diffuse;
    ColorValue highlight;  // of shiny reflections, which the game keeps off
    ColorValue ambient;
    Vector3 position;
    Vector3 direction;
    float range = 0;
    float falloff = 0;
    float attenuation0 = 0;
    float attenuation1 = 0;
    float attenuation2 = 0;
    float theta = 0;
    float phi = 0;
    bool operator==(const Light&) const = default;
};

struct Material {
    ColorValue diffuse;
    ColorValue ambient;
    ColorValue highlight;
    ColorValue emissive;
    float power = 0;
    bool operator==(const Material&) const = default;
};

// Pixels of the back buffer, top-left origin.
struct Viewport {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float minZ = 0;
    float maxZ = 0;
    bool operator==(const Viewport&) const = default;
};

}  // namespace plat::gfx
