#pragma once

#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"

// The second character: a plain fighter on a broom with straight shots and
// rings of bullets round her, no companion and no spell card she can use.
// Her body, face and broom textures all change with the colour variant.
class DorviaCharacter : public Character {
public:
    DorviaCharacter();
    // Once, right after construction; the two lists go out through `args`.
    void setup(const CharacterSetupArgs& args);
    void release() override;

    // What the set-up builds from; only the constructor writes it.
    CharacterDescriptor data;
};
