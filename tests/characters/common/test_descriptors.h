#pragma once

#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"
#include "characters/common/character_setup.h"
#include "characters/common/companion_block.h"

// Full pools, or a few objects of each kind for runs that repeat the set-up
// many times.
enum class Pools { Full, Few };

// Shaped like the first character: four plane kinds (the last drawn at
// twice the size), five bullet kinds, shot, special and spell groups, an orb
// as companion, any variant but the normal one showing the other colours.
CharacterDescriptor kestaShaped(Pools pools = Pools::Full);
// Shaped like the data-driven characters: two plane and two bullet kinds,
// shot and special groups, no companion, the variant as the table's row.
CharacterDescriptor fiunaShaped(Pools pools = Pools::Full);

// Nothing built, the companion's pieces included.
bool characterIsEmpty(const Character& c, const CompanionBlock& companion);

// A character class over the common set-up, with a companion block.
class TestCharacter : public Character {
public:
    explicit TestCharacter(const CharacterDescriptor& d) : data(d) {}
    ~TestCharacter() override { release(); }
    void setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args, &companion); }
    void release() override { releaseCharacter(*this, &companion); }
    bool isEmpty() const { return characterIsEmpty(*this, companion); }

    CompanionBlock companion;
    CharacterDescriptor data;
};
