#pragma once

#include <cstdint>

class Character;
struct CharacterSetupArgs;

// Makes one player's character and sets it up; null when it cannot be made.
using CharacterBuilder = Character* (*)(std::int32_t id, const CharacterSetupArgs& args);

// The playable character of the id (CHARACTER_KESTA .. CHARACTER_FIUNA),
// constructed and set up for one player; null for any other id or when it
// cannot be allocated.
Character* buildCharacter(std::int32_t id, const CharacterSetupArgs& args);
