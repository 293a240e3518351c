#pragma once

#include "media/sound/sound.h"
#include "platform/win/types.h"

inline constexpr int SOUND_EFFECT_COUNT = 26;

inline constexpr int SE_CURSOR = 0;
inline constexpr int SE_CONFIRM = 1;
inline constexpr int SE_CANCEL = 2;
inline constexpr int SE_CHARACTER_TURN = 3;
inline constexpr int SE_SHOT = 6;
inline constexpr int SE_SPECIAL = 7;
inline constexpr int SE_MELEE_HIT = 8;
inline constexpr int SE_MELEE_FINISH = 9;
inline constexpr int SE_SPELL_CARD = 10;
inline constexpr int SE_REACT_LIGHT = 11;
inline constexpr int SE_REACT_HEAVY = 12;
inline constexpr int SE_REACT_DOWN = 13;

// The game's sound effects, loaded once at start-up and played by index.
struct SoundEffectBank {
    // Every failure is reported by the sound layer in boxes owned by
    // `owner`; loading goes on with the next slot. Returns 0.
    int load(plat::win::Window* owner);
    // Stops and releases every slot, then shuts the sound system down.
    void release(plat::win::Window* owner);

    Sound sounds[SOUND_EFFECT_COUNT];
};

// The one bank of the run.
SoundEffectBank& theSoundEffectBank();
