/*
 * Builds the game's numbered sound effects from synthesized parts. soundEffect picks a recipe
 * through effect(), which shapes tones, noise, notes and drum hits and layers them with mixInto
 * into one mono buffer; that buffer is then faded at its end, put into a stereo sound and
 * normalized. Times are in seconds and pitches in hertz, except for the notes given to chime and
 * playNote, which are MIDI numbers.
 */
#include "audio/sound_effects.h"

#include <algorithm>
#include <cmath>

#include "audio/instruments.h"
#include "audio/synth.h"
#include "core/vec.h"

namespace material {

namespace {

Mono silence(float duration) { return Mono(samplesOf(duration), 0.0f); }

// Adds a sound on top of what is there, first lengthening the buffer with silence if the sound
// ends past it. An empty Mono is therefore a valid start, and recipes need not work out their
// length beforehand.
void mixInto(Mono& into, const Mono& sound, float at, float gain)
{
    const std::size_t start = samplesOf(at);
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += sound[i] * gain;
}

// Noise under exp(-t * decay), so decay is a rate per second: 14 over 0.18 s ends at about 8% of
// the level, and 0 keeps the level constant.
Mono noiseBurst(float duration, float decay, std::uint32_t seed)
{
    Noise noise(seed);
    Mono out(samplesOf(duration));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = noise.next() * std::exp(-seconds(i) * decay);
    return out;
}

// A steady pitch with a rise of a few milliseconds. The decay is scaled by the duration, so a blip
// of any length ends near exp(-6), about 0.25%.
Mono blip(float f, float duration, float (*wave)(float))
{
    return sweep(duration, wave, [f](float) { return f; },
                 [duration](float t) { return (1.0f - std::exp(-t * 800.0f)) * std::exp(-t * 6.0f / duration); });
}

// Notes start gap seconds apart but are held 0.1 s and then release, so with the gaps used here
// they ring over one another.
Mono chime(std::initializer_list<float> notes, float gap, float velocity)
{
    Mono out;
    float at = 0.0f;
    for (float n : notes) {
        mixInto(out, playNote(Instrument::BELL, n, 0.1f, velocity, 1), at, 1.0f);
        at += gap;
    }
    return out;
}

// A sine thump whose pitch drops from 1.4 times body towards 0.6 times, so 180 starts at 252 Hz
// and sinks towards 108. The noise band-passed at crack decays twice as fast, leaving the thump to
// carry the tail.
Mono hit(float body, float crack, float length, std::uint32_t seed)
{
    Mono out = sweep(length, sineWave, [body](float t) { return body * (0.6f + 0.8f * std::exp(-t * 25.0f)); },
                     [length](float t) { return std::exp(-t * 5.0f / length); });
    Mono n = noiseBurst(length, 10.0f / length, seed);
    bandPass(n, crack, 0.9f);
    mixInto(out, n, 0.0f, 1.8f);
    return out;
}

// Numbers without a case of their own, 19 among them, get the fanfare at the end. The seeds are
// fixed per recipe, and layered noises use different ones where they should not be copies of each
// other.
Mono effect(int number)
{
    switch (number) {
    case 1: return blip(1320.0f, 0.06f, triangleWave);  // cursor
    case 2: return chime({79, 86, 91}, 0.06f, 0.8f);    // confirm
    case 3: {                                            // cancel: two falling notes
        Mono out = blip(660.0f, 0.09f, triangleWave);
        // The second note enters 0.01 s before the first ends, making 0.22 s in all.
        mixInto(out, blip(440.0f, 0.14f, triangleWave), 0.08f, 1.0f);
        return out;
    }
    case 4: {  // the carousel turns: a swish and a click
        Mono out = noiseBurst(0.18f, 14.0f, 4);
        bandPass(out, 2600.0f, 1.2f);
        mixInto(out, blip(2200.0f, 0.02f, sineWave), 0.12f, 0.6f);
        return out;
    }
    case 5: return chime({88, 93}, 0.07f, 0.7f);          // pick-up
    case 6: return chime({72, 76, 79, 84, 88}, 0.05f, 0.6f);  // power-up
    case 7:  // shot: a short falling zap (played three times in a row)
        // The pitch falls from 1800 Hz to about 510 Hz by the end.
        return sweep(0.07f, squareWave, [](float t) { return 1500.0f * std::exp(-t * 28.0f) + 300.0f; },
                     [](float t) { return std::exp(-t * 30.0f); });
    case 8: {  // special: a rising shimmer
        Mono out = sweep(0.6f, triangleWave, [](float t) { return 300.0f + 1600.0f * t; },
                         [](float t) { return std::sin(PI * t / 0.6f); });
        Mono air = noiseBurst(0.6f, 3.0f, 8);
        highPass(air, 3000.0f);
        mixInto(out, air, 0.0f, 0.5f);
        // The chime enters just after the shimmer's peak at 0.3 s and rings on past its end.
        mixInto(out, chime({84, 91}, 0.12f, 0.5f), 0.35f, 1.0f);
        return out;
    }
    case 9: return hit(180.0f, 1800.0f, 0.16f, 9);    // melee hit
    case 10: {                                       // the chain's last hit: heavier, with a boom
        Mono out = hit(110.0f, 1200.0f, 0.45f, 10);
        mixInto(out, playDrum(Drum::CRASH, 0.5f, 10), 0.0f, 0.6f);
        return out;
    }
    case 11: {  // spell card: a chord stab over a rising sweep
        Mono out;
        for (float n : {57.0f, 64.0f, 69.0f, 73.0f}) mixInto(out, playNote(Instrument::STRINGS, n, 0.7f, 0.6f, 11), 0.0f, 0.5f);
        // The factor 8 to the power t climbs three octaves in the second, 200 to 1600 Hz. The
        // sweep is loudest at 0.5 s, exactly where the chime comes in.
        mixInto(out, sweep(1.0f, sawWave, [](float t) { return 200.0f * std::pow(8.0f, t); },
                           [](float t) { return 0.3f * std::sin(PI * t); }),
                0.0f, 0.5f);
        mixInto(out, chime({81, 88, 93, 100}, 0.08f, 0.6f), 0.5f, 1.0f);
        return out;
    }
    case 12: return hit(320.0f, 3000.0f, 0.12f, 12);  // light reaction
    case 13: return hit(140.0f, 900.0f, 0.3f, 13);    // heavy reaction
    case 14: {                                       // knock-down: a thud and a falling whoosh
        Mono out = hit(70.0f, 600.0f, 0.5f, 14);
        Mono whoosh = noiseBurst(0.6f, 4.0f, 14);
        lowPass(whoosh, 1200.0f);
        mixInto(out, whoosh, 0.05f, 0.8f);
        return out;
    }
    case 15: {  // explosion
        Mono out = noiseBurst(0.9f, 4.5f, 15);
        lowPass(out, 900.0f);
        mixInto(out, sweep(0.5f, sineWave, [](float t) { return 80.0f - 40.0f * t; }, [](float t) { return std::exp(-t * 6.0f); }),
                0.0f, 0.8f);
        return out;
    }
    case 16: {  // graze
        Mono out = noiseBurst(0.08f, 50.0f, 16);
        highPass(out, 6000.0f);
        return out;
    }
    case 17: {  // thunder crackle
        Mono out = silence(0.7f);
        // Seven bursts 0.07 s apart, each 0.12 s long so that neighbours overlap, with gains
        // falling from 0.8 to 0.2. The last ends at 0.54 s, inside the 0.7 s laid out above.
        for (int k = 0; k < 7; ++k) mixInto(out, noiseBurst(0.12f, 30.0f, 170u + static_cast<std::uint32_t>(k)), 0.07f * static_cast<float>(k), 0.8f - 0.1f * static_cast<float>(k));
        lowPass(out, 3500.0f);
        return out;
    }
    case 18: return chime({96}, 0.0f, 0.8f);  // bell
    case 20:  // laser
        // The pitch wavers between 820 and 940 Hz, 30 times a second.
        return sweep(0.5f, sawWave, [](float t) { return 880.0f + 60.0f * std::sin(2.0f * PI * 30.0f * t); },
                     [](float t) { return std::sin(PI * t / 0.5f) * 0.6f; });
    case 21: {  // bubbles
        Mono out;
        // Three bubbles end to end, starting at 500, 650 and 800 Hz and each rising 360 Hz in its
        // 0.06 s.
        for (int k = 0; k < 3; ++k)
            mixInto(out, sweep(0.06f, sineWave, [k](float t) { return 500.0f + 150.0f * static_cast<float>(k) + 6000.0f * t; },
                               [](float t) { return std::exp(-t * 40.0f); }),
                    0.06f * static_cast<float>(k), 0.8f);
        return out;
    }
    case 22: {  // wind
        Mono out = noiseBurst(0.6f, 1.0f, 22);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] *= std::sin(PI * seconds(i) / 0.6f);
        bandPass(out, 700.0f, 0.8f);
        return out;
    }
    case 23: return chime({96, 103, 99, 108, 101}, 0.05f, 0.45f);  // high tinkle
    case 24: return chime({88, 91, 95, 100}, 0.04f, 0.5f);         // rising chime
    case 25: {                                                      // heartbeat
        Mono out = playDrum(Drum::KICK, 0.9f, 25);
        mixInto(out, playDrum(Drum::KICK, 0.7f, 26), 0.22f, 1.0f);
        return out;
    }
    case 26: {  // a swell that stops dead
        Mono out = noiseBurst(0.8f, 0.0f, 26);
        // The cube keeps the swell low for long: an eighth of full level halfway through, then a
        // steep climb to the end. The decay of 0 above leaves this curve as the only envelope.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] *= std::pow(seconds(i) / 0.8f, 3.0f);
        highPass(out, 2500.0f);
        return out;
    }
    default: return chime({72, 76, 79, 84, 79, 84}, 0.11f, 0.7f);  // a short fanfare
    }
}

}  // namespace

Stereo soundEffect(int number)
{
    Mono mono = effect(number);
    // A few milliseconds of fade at the end so no effect stops on a click.
    const std::size_t fade = std::min<std::size_t>(mono.size(), samplesOf(0.004f));
    // Runs backwards from the last sample, which is multiplied by 0. The min above keeps the index
    // in range for a sound shorter than the fade, and for an empty one the loop does not run, so
    // nothing is divided by zero.
    for (std::size_t i = 0; i < fade; ++i) mono[mono.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    Stereo out(mono.size());
    out.add(mono, 0, 1.0f, 0.0f);
    out.normalize(0.8f);
    return out;
}

}  // namespace material
