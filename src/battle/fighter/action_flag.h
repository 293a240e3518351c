#pragma once

#include <cstdint>

// The fighter's action and state bits in StatusBlock::flags. Every decision
// between the steps of a fighter's frame, and across frames, is one of them.
enum ActionFlag : std::uint32_t {
    ACTION_MOVE_FORWARD_RIGHT = 0,
    ACTION_MOVE_FORWARD_LEFT = 1,
    ACTION_MOVE_BACK_RIGHT = 2,
    ACTION_MOVE_BACK_LEFT = 3,
    ACTION_MOVE_FORWARD = 4,
    ACTION_MOVE_RIGHT = 5,
    ACTION_MOVE_BACK = 6,
    ACTION_MOVE_LEFT = 7,
    ACTION_TURN_RIGHT = 8,
    ACTION_TURN_LEFT = 9,
    ACTION_SHOT = 10,
    ACTION_SPECIAL = 11,
    ACTION_MELEE_PRESSED = 12,
    ACTION_MELEE_LUNGE = 13,
    ACTION_MELEE_HIT1 = 14,
    ACTION_MELEE_HIT2 = 15,
    ACTION_MELEE_HIT3 = 16,
    ACTION_MELEE_RECOVER = 17,
    ACTION_SLOW = 18,
    ACTION_DASH = 19,
    ACTION_FACE_OPPONENT = 20,
    ACTION_SPELL_CARD = 21,
    ACTION_SPELL_SELECT = 22,
    ACTION_HIT_LIGHT = 23,
    ACTION_HIT_HEAVY = 24,
    ACTION_KNOCKDOWN = 25,
    ACTION_DROP_ITEM = 26,
    ACTION_MELEE_CHAIN = 27,
    ACTION_SPECIAL_MOTION = 28,
    ACTION_SPELL_CUTIN = 29,
    ACTION_SPELL_PAUSE = 30,
    ACTION_SPELL_ACTIVE = 31,
    ACTION_SPELL_END = 32,
    ACTION_FROZEN = 33,
    ACTION_INVINCIBLE = 34,
};

// Bits 35 and 36 exist but nothing uses them.
inline constexpr std::uint32_t ACTION_FLAG_COUNT = 37;

// The eight walking directions are bits 0 to 7.
inline constexpr std::uint32_t ACTION_DIRECTION_COUNT = 8;
