#pragma once

#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"
#include "characters/common/companion_block.h"

// Character 2: a book in her hand and a doll beside her, slow straight shots
// from behind her and rings that circle her; no card she can use. Her data
// is written here; the common set-up builds from it.
class WenyoCharacter : public Character {
public:
    WenyoCharacter();
    ~WenyoCharacter() override;

    // Once, right after construction; the fighter is then `actor`, a
    // WenyoActor, and the player's two lists are in the out slots.
    void setup(const CharacterSetupArgs& args);
    // Frees all of it, the doll's pieces too, and writes the data afresh;
    // the lists handed out stay.
    void release() override;

    CompanionBlock doll;
    // What the set-up builds from; only the constructor and the release
    // write it.
    CharacterDescriptor data;
};
