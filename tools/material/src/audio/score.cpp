/*
 * Renders a score into one seamless stereo loop. Every note and drum hit is synthesised in mono,
 * then added at its beat by addWrapped, which folds ringing tails back to the start. Only when all
 * dry sound is in place does reverberate run, because its echoes must include those folded tails.
 * The wet signal is then added on top of the dry one, so the loop's length stays fixed by tempo
 * and bars alone.
 */
#include "audio/score.h"

#include <array>
#include <cmath>

#include "core/vec.h"

namespace material {

namespace {

// Adds a sound at `at`, wrapping what runs past the loop's end to its start.
void addWrapped(Stereo& loop, const Mono& sound, std::size_t at, float gain, float pan)
{
    // Maps pan -1..1 to an angle of 0..PI/2, so the squares of both gains sum to gain squared. Pan
    // 0 gives each side about 0.707 of the gain.
    const float angle = (pan + 1.0f) * 0.25f * PI;
    const float gl = gain * std::cos(angle), gr = gain * std::sin(angle);
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The modulo lets a sound longer than the loop lap it several times. It needs a loop of at
        // least one sample.
        const std::size_t k = (at + i) % n;
        loop.left[k] += sound[i] * gl;
        loop.right[k] += sound[i] * gr;
    }
}

// A small Schroeder reverb over one channel, run twice round the loop so
// its tail at the start is the one the end leaves.
std::vector<float> reverberate(const std::vector<float>& dry, int channel)
{
    const std::array<std::size_t, 4> combs = {1557, 1617, 1491, 1422};
    const std::array<std::size_t, 2> allpasses = {225, 556};
    const std::size_t n = dry.size();
    std::vector<float> wet(n, 0.0f);
    std::array<std::vector<float>, 4> combLines;
    std::array<std::size_t, 4> combAt{};
    std::array<float, 4> combLow{};
    // Channel 1 gets slightly longer lines (1557 becomes 1580), so the echoes of the two sides
    // differ and the reverb sounds wide.
    for (std::size_t c = 0; c < combs.size(); ++c) combLines[c].assign(combs[c] + static_cast<std::size_t>(channel) * 23, 0.0f);
    std::array<std::vector<float>, 2> apLines;
    std::array<std::size_t, 2> apAt{};
    for (std::size_t a = 0; a < allpasses.size(); ++a) apLines[a].assign(allpasses[a] + static_cast<std::size_t>(channel) * 7, 0.0f);
    // The delay lines keep their contents between passes: the first only fills them, the second is
    // written out.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            const float x = dry[i] * 0.25f;
            float sum = 0.0f;
            for (std::size_t c = 0; c < combs.size(); ++c) {
                float& slot = combLines[c][combAt[c]];
                // Smoothing the fed-back sample makes high tones fade sooner, and the factor 0.8
                // below makes each echo weaker than the last.
                combLow[c] = slot * 0.7f + combLow[c] * 0.3f;
                sum += slot;
                slot = x + combLow[c] * 0.8f;
                combAt[c] = (combAt[c] + 1) % combLines[c].size();
            }
            for (std::size_t a = 0; a < allpasses.size(); ++a) {
                float& slot = apLines[a][apAt[a]];
                const float out = slot - sum;
                slot = sum + out * 0.5f;
                sum = out;
                apAt[a] = (apAt[a] + 1) % apLines[a].size();
            }
            if (pass == 1) wet[i] = sum;
        }
    return wet;
}

}  // namespace

Stereo renderLoop(const Score& score)
{
    const float beatSeconds = 60.0f / score.tempo;
    // At 120 beats per minute, 16 bars are 64 beats of 0.5 seconds: 32 seconds, or 1411200
    // samples.
    const std::size_t length = samplesOf(static_cast<float>(score.bars) * 4.0f * beatSeconds);
    Stereo loop(length);
    std::uint32_t seed = 1;
    for (const Track& track : score.tracks)
        for (const NoteEvent& n : track.notes)
            addWrapped(loop, playNote(track.instrument, n.note, n.beats * beatSeconds, n.velocity, seed++),
                       samplesOf(n.beat * beatSeconds), track.gain, track.pan);
    // Drums carry on the notes' seed count, so adding a note changes the seeds of everything after
    // it.
    for (const DrumHit& hit : score.drums) {
        const float pan = hit.drum == Drum::HAT || hit.drum == Drum::OPEN_HAT ? 0.3f : (hit.drum == Drum::SHAKER ? -0.3f : 0.0f);
        addWrapped(loop, playDrum(hit.drum, hit.velocity, seed++), samplesOf(hit.beat * beatSeconds), score.drumGain, pan);
    }
    if (score.reverb > 0.0f) {
        const std::vector<float> wetLeft = reverberate(loop.left, 0), wetRight = reverberate(loop.right, 1);
        for (std::size_t i = 0; i < length; ++i) {
            loop.left[i] += wetLeft[i] * score.reverb;
            loop.right[i] += wetRight[i] * score.reverb;
        }
    }
    return loop;
}

}  // namespace material
