/*
 * Holds the sound building blocks: waveforms, noise, an envelope, filters and a pitch sweep.
 * Waveforms take a phase in cycles and return -1..1, so sweep can drive any one-argument wave
 * through a function pointer. The filters rewrite the buffer in place and start from silence on
 * each call, so a sound must be filtered whole, not in pieces.
 */
#include "audio/synth.h"

#include <cmath>

#include "audio/stereo.h"
#include "core/vec.h"

namespace material {

float noteFrequency(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

float sineWave(float phase) { return std::sin(2.0f * PI * phase); }

float triangleWave(float phase)
{
    // Subtracting the floor also wraps negative phases: -0.25 becomes 0.75. The wave is 1 at phase
    // 0 and -1 at 0.5.
    const float f = phase - std::floor(phase);
    return 4.0f * std::fabs(f - 0.5f) - 1.0f;
}

float sawWave(float phase)
{
    const float f = phase - std::floor(phase);
    return 2.0f * f - 1.0f;
}

float pulseWave(float phase, float duty)
{
    const float f = phase - std::floor(phase);
    return f < duty ? 1.0f : -1.0f;
}

float squareWave(float phase) { return pulseWave(phase, 0.5f); }

float Noise::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, and maps them to -1 up to just below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Envelope::at(float t, float hold) const
{
    if (t < 0.0f) return 0.0f;
    const auto held = [&](float s) {
        if (s < attack) return s / attack;
        const float d = s - attack;
        return d < decay ? 1.0f - (1.0f - sustain) * (d / decay) : sustain;
    };
    if (t <= hold) return held(t);
    const float r = t - hold;
    // Release starts from the level reached at `hold`, so a note let go halfway through its attack
    // fades from 0.5 without a jump.
    return r >= release ? 0.0f : held(hold) * (1.0f - r / release);
}

void lowPass(Mono& signal, float cutoffHz)
{
    const float k = 1.0f - std::exp(-2.0f * PI * cutoffHz / static_cast<float>(SAMPLE_RATE));
    float y = 0.0f;
    for (float& x : signal) {
        y += k * (x - y);
        x = y;
    }
}

void highPass(Mono& signal, float cutoffHz)
{
    const float k = 1.0f - std::exp(-2.0f * PI * cutoffHz / static_cast<float>(SAMPLE_RATE));
    float low = 0.0f;
    for (float& x : signal) {
        low += k * (x - low);
        // What the low-pass would keep is taken away, leaving the highs.
        x -= low;
    }
}

void bandPass(Mono& signal, float centreHz, float q)
{
    const float w = 2.0f * PI * centreHz / static_cast<float>(SAMPLE_RATE);
    // A larger q gives a narrower band; the gain at the centre stays 1.
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    const float b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0f * std::cos(w) / a0, a2 = (1.0f - alpha) / a0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& x : signal) {
        const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = y;
    }
}

Mono sweep(float duration, float (*wave)(float), const std::function<float(float)>& frequency,
           const std::function<float(float)>& level)
{
    Mono out(samplesOf(duration));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = seconds(i);
        out[i] = wave(phase) * level(t);
        // Adding up the phase, instead of multiplying frequency by time, keeps the wave continuous
        // while the pitch moves. Wrapping it preserves float precision in long sounds.
        phase += frequency(t) / static_cast<float>(SAMPLE_RATE);
        phase -= std::floor(phase);
    }
    return out;
}

}  // namespace material
