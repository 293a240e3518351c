#pragma once

#include "characters/kesta/kesta_spell_barrage.h"

// Spell card 1.
class KestaSecondSpellBarrage : public KestaSpellBarrage {};
