#pragma once

#include <cmath>

namespace material {

inline constexpr float PI = 3.14159265358979f;

inline float radians(float degrees) { return degrees * PI / 180.0f; }
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// t is not clamped, so values outside 0 to 1 extrapolate.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float smoothstep(float edge0, float edge1, float x)
{
    // The edges must differ, but may be given in falling order for a fade-out: with edges 7.5 and
    // 5, x = 7.5 gives 0, 6.25 gives 0.5 and 5 gives 1.
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
// In a picture (y down): the point `r` from `centre` at `degrees` clockwise
// from straight up.
inline Vec2 polar(Vec2 centre, float degrees, float r)
{
    const float a = radians(degrees);
    return {centre.x + std::sin(a) * r, centre.y - std::cos(a) * r};
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
// Scales each axis separately; use dot for the scalar product.
inline Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalize(Vec3 a)
{
    const float l = length(a);
    // A zero vector has no direction, so up is returned instead of dividing by zero.
    return l > 0.0f ? a * (1.0f / l) : Vec3{0, 1, 0};
}
inline Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// A 4x4 matrix for row vectors (v' = v M), translation in the last row, as the
// .x files and the game's device use it.
struct Mat4 {
    // The matrix builders depend on this identity default, as they leave the other cells
    // untouched.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    static Mat4 rotationX(float radians);
    static Mat4 rotationY(float radians);
    static Mat4 rotationZ(float radians);
    // Turns about x, then y, then z (row-vector order).
    static Mat4 rotationXYZ(Vec3 radians);

    Vec3 transformPoint(Vec3 v) const;
    Vec3 transformDirection(Vec3 v) const;
    Vec3 translationPart() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Inverse of a rigid transform (rotation and translation only).
    Mat4 rigidInverse() const;
};

// With row vectors a * b applies a first, then b.
Mat4 operator*(const Mat4& a, const Mat4& b);

}  // namespace material
