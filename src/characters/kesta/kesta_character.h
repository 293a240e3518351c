#pragma once

#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"
#include "characters/common/companion_block.h"

// Character 0: the only one with a card that can be used, and the one with
// the orb. Its data is written here; the common set-up builds from it.
class KestaCharacter : public Character {
public:
    KestaCharacter();
    ~KestaCharacter() override;

    // Once, right after construction; the fighter is then `actor`, a
    // KestaActor, and the player's two lists are in the out slots.
    void setup(const CharacterSetupArgs& args);
    // Frees all of it, the orb's pieces too; the lists handed out stay.
    void release() override;

    CompanionBlock orb;
    CharacterDescriptor data;
};
