#pragma once

#include <cstdint>

#include "media/util/flag_set.h"

class BillboardQuad;
class ModelInstance;
class Object3D;

// What StatusBlock::graphic is.
inline constexpr std::int32_t GRAPHIC_NONE = -1;
inline constexpr std::int32_t GRAPHIC_QUAD = 0;
inline constexpr std::int32_t GRAPHIC_MODEL = 1;

// The simulated state at the start of every fighter, bullet and item body.
// Fighters read the flags as ActionFlags, item bodies as their own bits.
struct StatusBlock {
    StatusBlock();
    StatusBlock(const StatusBlock&) = delete;
    StatusBlock& operator=(const StatusBlock&) = delete;

    // Life, power, speeds, position, facing and counter back to 0.
    void clearValues();
    // As freshly constructed, the flag set allocated anew with every bit clear.
    void reinit();
    // Whether this body's square and the square of halfSize about (x, z)
    // overlap, strictly on both axes; heights are never compared.
    bool squareOverlaps(float x, float z, float halfSize) const
    {
        return this->x + this->halfSize > x - halfSize && this->z + this->halfSize > z - halfSize &&
               this->x - this->halfSize < x + halfSize && this->z - this->halfSize < z + halfSize;
    }

    // The graphic when it is of that kind, else null.
    BillboardQuad* quad() const;
    ModelInstance* model() const;

    std::int32_t life = 0;
    std::int32_t power = 0;  // a bullet's damage
    float speed = 0;
    float turnSpeed = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float facing = 0;
    // Frames in the current action; walk start and stop, specials, melee
    // steps and hit reactions all time themselves with it.
    std::uint32_t counter = 0;
    FlagSet flags;
    std::int32_t graphicKind = GRAPHIC_NONE;
    Object3D* graphic = nullptr;  // not owned
    float halfSize = 0;
    float height = 0;
    float knockbackAngle = 0;
    float knockbackSpeed = 0;
    std::uint32_t stagger = 0;
    std::uint32_t invincibleFrames = 0;
    std::uint32_t hitStunFrames = 0;
};
