#pragma once

#include <array>
#include <cstdint>

#include "core/bytes.h"

namespace material {

inline constexpr int BUTTON_COUNT = 36;
inline constexpr std::int32_t BINDING_UNBOUND = -1;
inline constexpr std::int32_t BINDING_KEYBOARD = 1;

// One player's key-binding file: per logical button a device kind, a code
// and a value.
struct KeyBindingFile {
    std::array<std::int32_t, BUTTON_COUNT> kind{};
    std::array<std::int32_t, BUTTON_COUNT> code{};
    std::array<std::int32_t, BUTTON_COUNT> value{};
};

// The defaults that come with the game: both players on one keyboard,
// player 1 (index 0) on the arrows and the letters left of them with START on
// Enter, player 2 (index 1) on the keypad.
KeyBindingFile defaultBindings(int player);
// The 432-byte file: kinds, then codes, then values, little-endian.
Bytes encodeKeyBindings(const KeyBindingFile& file);

}  // namespace material
