#pragma once

#include "characters/kesta/kesta_spell_barrage.h"

// Spell card 0.
class KestaFirstSpellBarrage : public KestaSpellBarrage {};
