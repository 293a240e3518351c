/*
 * Gives each logical button a fixed index, which KeyBinding uses for its arrays and its file
 * layout.
 */
#pragma once

#include <cstdint>

// The logical buttons of one player.
inline constexpr std::int32_t BUTTON_SPELL_CARD = 0;
inline constexpr std::int32_t BUTTON_MELEE = 1;
inline constexpr std::int32_t BUTTON_SPECIAL = 2;
inline constexpr std::int32_t BUTTON_SHOT = 3;
inline constexpr std::int32_t BUTTON_TURN_LEFT = 4;
inline constexpr std::int32_t BUTTON_TURN_RIGHT = 5;
inline constexpr std::int32_t BUTTON_SLOW = 6;
inline constexpr std::int32_t BUTTON_SPELL_SELECT = 7;
inline constexpr std::int32_t BUTTON_START = 10;
inline constexpr std::int32_t BUTTON_UP = 32;
inline constexpr std::int32_t BUTTON_RIGHT = 33;
inline constexpr std::int32_t BUTTON_DOWN = 34;
inline constexpr std::int32_t BUTTON_LEFT = 35;
// One past the highest index, not the number of names. Changing it moves the codes and values
// within the binding file.
inline constexpr std::int32_t BUTTON_COUNT = 36;
