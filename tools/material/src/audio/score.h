#pragma once

#include <vector>

#include "audio/instruments.h"
#include "audio/stereo.h"

namespace material {

// Music in beats: tracks of notes and a drum part, played as a loop.
struct NoteEvent {
    float beat;
    float beats;  // how long the note is held
    float note;   // MIDI number
    float velocity;
};

struct Track {
    Instrument instrument;
    float gain;
    float pan;
    std::vector<NoteEvent> notes;
};

struct DrumHit {
    float beat;
    Drum drum;
    float velocity;
};

struct Score {
    float tempo = 120.0f;  // beats per minute
    int bars = 16;         // of four beats
    std::vector<Track> tracks;
    std::vector<DrumHit> drums;
    float drumGain = 0.5f;
    float reverb = 0.25f;  // wet share
};

// The score as exactly one loop: sounds that ring past the end continue at
// the start, and the reverb is run round the loop too, so playing it again
// and again has no seam.
Stereo renderLoop(const Score& score);

}  // namespace material
