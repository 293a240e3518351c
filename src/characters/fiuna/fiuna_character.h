#pragma once

#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"

// Fiuna, the trapper: a plain fighter with fast straight shots and mine fields,
// and no spell card she can use. Everything her set-up builds comes from
// the data her constructor fills.
class FiunaCharacter : public Character {
public:
    FiunaCharacter();

    // Once per battle; the two lists go out through the arguments.
    void setup(const CharacterSetupArgs& args);
    void release() override;

    // Written only here in the constructor, so a release keeps it and a
    // second set-up builds the same character.
    CharacterDescriptor data;
};
