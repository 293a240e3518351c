#pragma once

#include <cstdint>
#include <vector>

#include "audio/score.h"

namespace material {

struct Chord {
    int root;         // semitones above the key
    bool minor = false;
    bool diminished = false;
};

enum class Groove { NONE, GENTLE, STEADY, DRIVING };
enum class BassLine { HELD, ROOTS, OCTAVES };

// What a theme is made of: its key and mode, tempo, one chord per bar, its
// instruments and feel. The melody is written from the seed: short motifs
// that follow the chords, repeated and varied in phrases.
struct ThemeDesign {
    int key = 60;  // MIDI note of the tonic in the melody's octave
    std::vector<int> scale;
    float tempo = 120.0f;
    std::vector<Chord> chords;
    Instrument lead = Instrument::LEAD;
    Instrument harmony = Instrument::PAD;
    Instrument arpeggio = Instrument::PLUCK;
    bool fastArpeggio = false;
    Groove groove = Groove::STEADY;
    BassLine bass = BassLine::ROOTS;
    std::uint32_t seed = 1;
    float reverb = 0.25f;
};

Score compose(const ThemeDesign& design);

}  // namespace material
