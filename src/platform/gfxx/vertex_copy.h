#pragma once

#include <cstdint>
#include <cstring>

#include "platform/gfxx/math_types.h"
#include "platform/gfxx/vertex_format.h"

// Reading and writing vertex elements in raw vertex bytes; memcpy keeps it
// free of alignment and aliasing trouble.
namespace plat::gfxx {

inline Vector3 readVector3(const std::uint8_t* at)
{
    Vector3 v;
    std::memcpy(&v.x, at, 4);
    std::memcpy(&v.y, at + 4, 4);
    std::memcpy(&v.z, at + 8, 4);
    return v;
}

inline void writeVector3(std::uint8_t* at, const Vector3& v)
{
    std::memcpy(at, &v.x, 4);
    std::memcpy(at + 4, &v.y, 4);
    std::memcpy(at + 8, &v.z, 4);
}

inline void writeFloat(std::uint8_t* at, float value) { std::memcpy(at, &value, 4); }

inline float readFloat(const std::uint8_t* at)
{
    float value;
    std::memcpy(&value, at, 4);
    return value;
}

// Copies every element both formats have from one vertex into another; the
// target's other elements keep their bytes.
void copyVertexElements(const VertexLayout& from, const std::uint8_t* source, const VertexLayout& to,
                        std::uint8_t* target);

}  // namespace plat::gfxx
