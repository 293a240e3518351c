#pragma once

#include <cstdint>

// The fighter's input of one frame, written from the key binding or by the
// computer opponent and turned into ActionFlags by the fighter.
enum InputBit : std::uint32_t {
    INPUT_UP = 0,
    INPUT_TURN_RIGHT = 1,
    INPUT_DOWN = 2,
    INPUT_TURN_LEFT = 3,
    INPUT_SHOT = 4,
    INPUT_SPECIAL = 5,
    INPUT_MELEE = 6,  // press edge
    INPUT_SLOW = 7,
    INPUT_LEFT = 8,
    INPUT_RIGHT = 9,
    INPUT_SPELL_CARD = 10,
    INPUT_SPELL_SELECT = 11,  // press edge
};

inline constexpr std::uint32_t INPUT_BIT_COUNT = 12;
