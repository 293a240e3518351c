#pragma once

#include <cstdint>
#include <vector>

#include "characters/common/character.h"

// What the battle scene asked of its character builder, call by call.
struct BuiltCharacter {
    std::int32_t id = 0;
    CharacterSetupArgs args;
};

inline std::vector<BuiltCharacter> builtCharacters;
// The call (0 first) whose character is made but never set up, so it has
// no fighter; -1 for none.
inline int unsetCharacterCall = -1;

// Stands in for the playable characters: a few pooled objects of each kind
// over the real character files, shaped like the first character for ids 0
// to 2 and like the data-driven ones for 3; nothing for any other id.
Character* buildTestCharacter(std::int32_t id, const CharacterSetupArgs& args);
