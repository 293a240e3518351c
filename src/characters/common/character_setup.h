#pragma once

#include "characters/common/character.h"

struct CharacterDescriptor;
struct CompanionBlock;

// The one set-up of every character, in its fixed order: the model pieces
// (each followed by the companion's), the fighter and its magic circle, the
// bullet images, planes and bullets with their stocks, the player's
// BulletManager, the barrages, the player's Barragemanager, the launchers
// and the fighter's HUD. Nothing stops it: a file that does not load leaves
// its piece empty, and an object that cannot be made is skipped by every
// later step. The two lists go out through the arguments; without an out
// slot none is made. A character set up before is released first.
void setupCharacter(Character& character, const CharacterDescriptor& data, const CharacterSetupArgs& args,
                    CompanionBlock* companion = nullptr);

// Frees everything the set-up built, the companion's pieces beside the
// fighter's, and leaves the character as constructed. The lists handed out
// are not touched.
void releaseCharacter(Character& character, CompanionBlock* companion = nullptr);
