#pragma once

#include <cstdint>

#include "platform/input/key_codes.h"

// The keys of the generated key-binding files, by player and button.
struct PlayerKeys {
    std::uint8_t left, right, up, down, melee, shot, special, start;
    // Held together they turn the fighter to face the opponent.
    std::uint8_t turnLeft, turnRight;
};

inline constexpr PlayerKeys PLAYER1_KEYS{plat::input::DIK_LEFT, plat::input::DIK_RIGHT, plat::input::DIK_UP,
                                         plat::input::DIK_DOWN, plat::input::DIK_X,     plat::input::DIK_Z,
                                         plat::input::DIK_C,    plat::input::DIK_RETURN,
                                         plat::input::DIK_A,    plat::input::DIK_S};
inline constexpr PlayerKeys PLAYER2_KEYS{plat::input::DIK_NUMPAD4, plat::input::DIK_NUMPAD6, plat::input::DIK_NUMPAD8,
                                         plat::input::DIK_NUMPAD5, plat::input::DIK_NUMPAD2, plat::input::DIK_NUMPAD1,
                                         plat::input::DIK_NUMPAD3, plat::input::DIK_NUMPADENTER,
                                         plat::input::DIK_NUMPAD7, plat::input::DIK_NUMPAD9};
