#pragma once

#include "audio/stereo.h"

namespace material {

// The 26 effect files are numbered 1 to 27 without 19.
inline constexpr int EFFECT_NUMBERS[26] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27};

// Effect SE<number>: menu cursor, confirm and cancel, the carousel's turn,
// a pick-up and a power-up, the shot, the special, melee hits, the spell
// card, hit reactions, and more for later use.
Stereo soundEffect(int number);

}  // namespace material
