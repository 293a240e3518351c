#pragma once

#include <cstdint>

// Indexes into a character's MotionTable: what the fighter's model plays.
enum Motion : std::uint8_t {
    MOTION_IDLE = 0,
    MOTION_WALK_START = 1,
    MOTION_WALK = 2,  // also the melee lunge
    MOTION_WALK_STOP = 3,
    MOTION_SPECIAL = 4,
    MOTION_HIT_LIGHT = 5,
    MOTION_HIT_HEAVY = 6,
    MOTION_KNOCKDOWN = 7,
    MOTION_MELEE1 = 8,
    MOTION_MELEE2 = 9,
    MOTION_MELEE3 = 10,
    MOTION_SPELL = 11,
};

inline constexpr std::uint32_t MOTION_COUNT = 12;
