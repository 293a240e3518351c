#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace material {

using Mono = std::vector<float>;

float noteFrequency(float midiNote);

// Waveforms of a phase in cycles (any real number).
float sineWave(float phase);
float triangleWave(float phase);
float sawWave(float phase);
float pulseWave(float phase, float duty);
float squareWave(float phase);

// White noise from a seeded generator, the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float next();

private:
    std::uint32_t state_;
};

// An attack-decay-sustain-release envelope for a note held `hold` seconds,
// at time t seconds after the note starts.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    float at(float t, float hold) const;
    float length(float hold) const { return hold + release; }
};

// One-pole filters, run over a whole buffer.
void lowPass(Mono& signal, float cutoffHz);
void highPass(Mono& signal, float cutoffHz);
// A resonant band around `centreHz` (biquad).
void bandPass(Mono& signal, float centreHz, float q);

// A sound whose pitch follows `frequency(t)` and whose level follows
// `level(t)`, with the given waveform, lasting `duration` seconds.
Mono sweep(float duration, float (*wave)(float), const std::function<float(float)>& frequency,
           const std::function<float(float)>& level);

}  // namespace material
