/*
 * Synthesises single notes and drum hits as mono sample buffers. playNote converts the note number
 * to a frequency and hands it to one voice function; playDrum builds its sounds from pitch sweeps
 * and filtered noise. The voices size their buffer for the held time plus a fade, fill it sample
 * by sample, and in several cases filter the finished buffer. Oscillator state is local to a call
 * and noise comes from the seed passed in, so calls do not affect one another.
 */
#include "audio/instruments.h"

#include <algorithm>
#include <cmath>

#include "audio/stereo.h"
#include "core/vec.h"

namespace material {

namespace {

Mono lead(float f, float hold, float v)
{
    const Envelope env{0.008f, 0.12f, 0.65f, 0.09f};
    Mono out(samplesOf(env.length(hold)));
    float phase = 0.0f, phase2 = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Time drives the envelope and the vibrato, while the oscillators run on accumulated
        // phase. With a changing frequency, a phase worked out as frequency times time would drift
        // and bend the pitch.
        const float t = seconds(i);
        // Vibrato sets in after the attack.
        const float vib = 1.0f + 0.006f * smoothstep(0.15f, 0.4f, t) * std::sin(2.0f * PI * 5.5f * t);
        out[i] = (0.6f * pulseWave(phase, 0.25f) + 0.4f * sawWave(phase2)) * env.at(t, hold) * v;
        phase += f * vib / static_cast<float>(SAMPLE_RATE);
        // Slightly sharp of the first oscillator: at 440 Hz it runs at 441.32, so the two beat
        // about 1.3 times a second.
        phase2 += f * 1.003f * vib / static_cast<float>(SAMPLE_RATE);
    }
    lowPass(out, 3200.0f);
    return out;
}

Mono bell(float f, float hold, float v)
{
    // The bell rings out by itself, with no release when the hold ends. A hold of 0.3 gives 0.9,
    // which is raised to 1.2 seconds.
    const float length = std::max(hold + 0.6f, 1.2f);
    Mono out(samplesOf(length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = seconds(i);
        // The modulation fades faster than the loudness, from 2.2 to about 0.8 after 0.2 seconds,
        // so a bright strike mellows into a nearly pure tone.
        const float index = 2.2f * std::exp(-t * 5.0f);
        const float mod = std::sin(2.0f * PI * f * 3.5f * t) * index;
        // The second factor rises from 0 to about 0.98 within 0.01 seconds, which avoids a click
        // at the start.
        const float amp = std::exp(-t * 2.6f) * (1.0f - std::exp(-t * 400.0f));
        out[i] = std::sin(2.0f * PI * f * t + mod) * amp * v;
    }
    return out;
}

Mono pad(float f, float hold, float v)
{
    const Envelope env{0.35f, 0.3f, 0.85f, 0.6f};
    Mono out(samplesOf(env.length(hold)));
    const float detune[3] = {0.996f, 1.0f, 1.005f};
    // Different starting phases keep the three saws from jumping together on the first cycles.
    float phase[3] = {0.0f, 0.33f, 0.71f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = seconds(i);
        float s = 0.0f;
        for (int k = 0; k < 3; ++k) {
            s += sawWave(phase[k]);
            phase[k] += f * detune[k] / static_cast<float>(SAMPLE_RATE);
        }
        out[i] = s * (1.0f / 3.0f) * env.at(t, hold) * v;
    }
    // The filters run one after the other on the same buffer, so their effects add up.
    lowPass(out, 1400.0f);
    lowPass(out, 2400.0f);
    return out;
}

Mono strings(float f, float hold, float v)
{
    const Envelope env{0.12f, 0.2f, 0.9f, 0.35f};
    Mono out(samplesOf(env.length(hold)));
    float phase[2] = {0.0f, 0.5f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = seconds(i);
        const float vib = 1.0f + 0.004f * std::sin(2.0f * PI * 5.0f * t);
        out[i] = 0.5f * (sawWave(phase[0]) + sawWave(phase[1])) * env.at(t, hold) * v;
        // The vibrato moves this saw and not the other, so the distance between them keeps
        // changing and the sound stays in motion.
        phase[0] += f * vib / static_cast<float>(SAMPLE_RATE);
        phase[1] += f * 1.004f / static_cast<float>(SAMPLE_RATE);
    }
    lowPass(out, 2600.0f);
    return out;
}

Mono bass(float f, float hold, float v)
{
    const Envelope env{0.004f, 0.15f, 0.6f, 0.06f};
    Mono out(samplesOf(env.length(hold)));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = seconds(i);
        // Both waves read the same phase, so they stay locked together; the sine strengthens the
        // fundamental.
        out[i] = (0.55f * sawWave(phase) + 0.6f * sineWave(phase)) * env.at(t, hold) * v;
        phase += f / static_cast<float>(SAMPLE_RATE);
    }
    lowPass(out, 900.0f);
    return out;
}

// A plucked string (Karplus-Strong): a noise burst circling a delay line.
Mono pluck(float f, float hold, float v, std::uint32_t seed)
{
    // The delay is a whole number of samples: at a rate of 44100, say, 440 Hz gives 100.2, cut to
    // 100. The minimum of 2 keeps the modulo valid and gives each cell a neighbour to average
    // with.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(static_cast<float>(SAMPLE_RATE) / f));
    Mono line(period);
    Noise noise(seed);
    for (float& s : line) s = noise.next();
    Mono out(samplesOf(std::max(hold + 0.4f, 0.8f)));
    const float damping = 0.996f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t k = i % period;
        const float next = line[(k + 1) % period];
        out[i] = line[k] * v;
        // Averaging with the neighbour wears away the high frequencies first, as on a real string.
        // The damping alone leaves about 0.67 of the level after 100 rounds.
        line[k] = 0.5f * (line[k] + next) * damping;
    }
    // The release begins 0.05 seconds after the hold and falls to about 5 percent in another 0.25.
    // The buffer lasts at least 0.4 seconds past the hold, so the tail starts inside it.
    const std::size_t tail = samplesOf(hold + 0.05f);
    for (std::size_t i = tail; i < out.size(); ++i) out[i] *= std::exp(-seconds(i - tail) * 12.0f);
    return out;
}

Mono flute(float f, float hold, float v, std::uint32_t seed)
{
    const Envelope env{0.05f, 0.1f, 0.8f, 0.12f};
    Mono out(samplesOf(env.length(hold)));
    Noise breath(seed);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = seconds(i);
        const float vib = 1.0f + 0.005f * smoothstep(0.2f, 0.5f, t) * std::sin(2.0f * PI * 5.0f * t);
        out[i] = (0.8f * sineWave(phase) + 0.25f * triangleWave(phase * 2.0f) + 0.04f * breath.next()) * env.at(t, hold) * v;
        phase += f * vib / static_cast<float>(SAMPLE_RATE);
    }
    return out;
}

}  // namespace

// The seed matters to the pluck and the flute; the other voices give the same samples for the same
// note, hold and velocity.
Mono playNote(Instrument instrument, float note, float hold, float velocity, std::uint32_t seed)
{
    const float f = noteFrequency(note);
    switch (instrument) {
    case Instrument::LEAD: return lead(f, hold, velocity);
    case Instrument::BELL: return bell(f, hold, velocity);
    case Instrument::PAD: return pad(f, hold, velocity);
    case Instrument::BASS: return bass(f, hold, velocity);
    case Instrument::PLUCK: return pluck(f, hold, velocity, seed);
    case Instrument::FLUTE: return flute(f, hold, velocity, seed);
    default: return strings(f, hold, velocity);
    }
}

Mono playDrum(Drum drum, float velocity, std::uint32_t seed)
{
    Noise noise(seed);
    switch (drum) {
    case Drum::KICK:
        // The pitch drops from 155 Hz toward 45 and is near 50 after 0.1 seconds, which gives the
        // thump. The loudness starts from 0 to avoid a click.
        return sweep(0.35f, sineWave, [](float t) { return 45.0f + 110.0f * std::exp(-t * 30.0f); },
                     [velocity](float t) { return velocity * std::exp(-t * 9.0f) * (1.0f - std::exp(-t * 2000.0f)); });
    case Drum::SNARE: {
        // The body is made without the velocity, which is applied once when the rattle is mixed
        // in.
        Mono body = sweep(0.2f, sineWave, [](float t) { return 190.0f - 30.0f * t; },
                          [](float t) { return 0.5f * std::exp(-t * 30.0f); });
        Mono rattle(body.size());
        for (std::size_t i = 0; i < rattle.size(); ++i) rattle[i] = noise.next() * std::exp(-seconds(i) * 16.0f);
        bandPass(rattle, 2200.0f, 0.7f);
        for (std::size_t i = 0; i < body.size(); ++i) body[i] = (body[i] + 1.6f * rattle[i]) * velocity;
        return body;
    }
    case Drum::HAT:
    case Drum::OPEN_HAT:
    case Drum::SHAKER: {
        // A larger value dies away sooner: after 0.1 seconds the closed hat is at about 1 percent
        // and the open one at about 41.
        const float decay = drum == Drum::HAT ? 45.0f : (drum == Drum::SHAKER ? 30.0f : 9.0f);
        Mono out(samplesOf(drum == Drum::OPEN_HAT ? 0.4f : 0.12f));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = noise.next() * std::exp(-seconds(i) * decay) * velocity;
        highPass(out, drum == Drum::SHAKER ? 4500.0f : 7000.0f);
        highPass(out, 5000.0f);
        return out;
    }
    case Drum::CRASH: {
        Mono out(samplesOf(1.6f));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = noise.next() * std::exp(-seconds(i) * 2.6f) * velocity;
        highPass(out, 3500.0f);
        return out;
    }
    default:
        // Drums without a case of their own get this tom sound, which falls from 160 Hz toward 90.
        return sweep(0.3f, sineWave, [](float t) { return 90.0f + 70.0f * std::exp(-t * 20.0f); },
                     [velocity](float t) { return velocity * std::exp(-t * 10.0f); });
    }
}

}  // namespace material
