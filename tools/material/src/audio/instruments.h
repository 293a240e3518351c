#pragma once

#include <cstdint>

#include "audio/synth.h"

namespace material {

// One note of an instrument: `note` as a MIDI number, held `hold` seconds,
// `velocity` 0..1. Each returns the whole sound including its release.
enum class Instrument { LEAD, BELL, PAD, BASS, PLUCK, FLUTE, STRINGS };

Mono playNote(Instrument instrument, float note, float hold, float velocity, std::uint32_t seed);

// Drum hits.
enum class Drum { KICK, SNARE, HAT, OPEN_HAT, CRASH, TOM, SHAKER };

Mono playDrum(Drum drum, float velocity, std::uint32_t seed);

}  // namespace material
