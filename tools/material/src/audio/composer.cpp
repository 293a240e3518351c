/*
 * Turns a theme design into a score of timed notes and drum hits, four beats to a bar and one bar
 * per chord. Random choices shape only the melody: motifs are drawn from the seed, and a writer
 * object turns them into pitches, carrying its current pitch from note to note and pulling
 * accented notes onto the chord of their bar. Harmony, bass, arpeggio and drums follow from the
 * chords and the chosen patterns by fixed rules. The design needs a scale and chords that are not
 * empty, with the scale in ascending order.
 */
#include "audio/composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/random.h"

namespace material {

namespace {

struct Step {
    int onset;   // eighths into the two-bar phrase
    int length;  // eighths
};

// Rhythms of two-bar motifs.
const std::array<std::vector<Step>, 5> RHYTHMS = {{
    {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 3}, {11, 1}, {12, 4}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
    {{0, 3}, {3, 1}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
    {{0, 2}, {2, 2}, {4, 2}, {6, 1}, {7, 1}, {8, 4}, {12, 2}, {14, 2}},
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 4}},
}};

// The rhythm points into the constant table above, so copies of a motif share it and stay valid.
// There is one move per rhythm step, and the first leads from the pitch the phrase was placed at.
struct Motif {
    const std::vector<Step>* rhythm;
    std::vector<int> moves;  // scale steps between notes
};

// The result depends on the number and order of the random draws. One draw more or less here
// changes what the same seed gives from that point on.
Motif makeMotif(Random& random)
{
    Motif m;
    m.rhythm = &RHYTHMS[static_cast<std::size_t>(random.below(static_cast<int>(RHYTHMS.size())))];
    // Up to a peak, then back down: mostly steps, some leaps.
    const std::size_t n = m.rhythm->size();
    // With 8 notes the peak is 4 or 5, so the first four or five moves go up and the rest go down.
    const std::size_t peak = n / 2 + static_cast<std::size_t>(random.below(2));
    for (std::size_t i = 0; i < n; ++i) {
        // Three moves in four are a single scale step, the others two or three. The draw further
        // down then turns about one move in ten into a repeated note.
        const int size = random.unit() < 0.75f ? 1 : 2 + random.below(2);
        const int direction = i < peak ? 1 : -1;
        m.moves.push_back(random.unit() < 0.1f ? 0 : direction * size);
    }
    return m;
}

// Semitones above the key, not pitches: a minor chord on root 7 gives 7, 10 and 14. A diminished
// chord has the small third whether or not minor is set.
std::array<int, 3> chordTones(const Chord& c)
{
    const int third = c.minor || c.diminished ? 3 : 4;
    const int fifth = c.diminished ? 6 : 7;
    return {c.root, c.root + third, c.root + fifth};
}

// Keeps a reference to the design, which must outlive this object.
class Melody {
public:
    Melody(const ThemeDesign& design) : design_(design), pitch_(design.key) {}

    // A note of the mode `steps` scale degrees from the current pitch.
    int stepFrom(int pitch, int steps) const
    {
        // With key 60 and the scale 0 2 4 5 7 9 11, two steps up from 71 start at degree 6 and
        // reach 8, which wraps to degree 1 an octave higher: 60 + 12 + 2 = 74. A pitch between two
        // degrees counts as the lower one.
        int degree = 0, octave = 0;
        locate(pitch, degree, octave);
        const int n = static_cast<int>(design_.scale.size());
        int d = degree + steps;
        while (d < 0) {
            d += n;
            --octave;
        }
        while (d >= n) {
            d -= n;
            ++octave;
        }
        return design_.key + 12 * octave + design_.scale[static_cast<std::size_t>(d)];
    }

    // The chord tone nearest to `pitch`, looking only upward (direction 1),
    // only downward (-1) or both ways (0).
    int nearestChordTone(int pitch, const Chord& chord, int direction = 0) const
    {
        // With key 60 and a major chord on root 0, pitch 65 goes to 64 when both ways are open but
        // to 67 when looking upward. If no tone qualifies, the pitch comes back unchanged.
        int best = pitch, bestDistance = 99;
        for (int tone : chordTones(chord))
            for (int octave = -2; octave <= 2; ++octave) {
                const int p = design_.key + tone + 12 * octave;
                // A pitch that is already a chord tone passes in either direction and stays where
                // it is.
                if ((direction > 0 && p < pitch) || (direction < 0 && p > pitch)) continue;
                if (std::abs(p - pitch) < bestDistance) {
                    best = p;
                    bestDistance = std::abs(p - pitch);
                }
            }
        return best;
    }

    // Starts the next phrase near `pitch`.
    void moveTo(int pitch, const Chord& chord) { pitch_ = nearestChordTone(pitch, chord); }

    void phrase(const Motif& motif, int firstBar, bool cadence, std::vector<NoteEvent>& out)
    {
        const std::size_t n = motif.rhythm->size();
        for (std::size_t i = 0; i < n; ++i) {
            const Step& step = (*motif.rhythm)[i];
            const int bar = firstBar + step.onset / 8;
            const Chord& chord = design_.chords[static_cast<std::size_t>(bar) % design_.chords.size()];
            // The order matters: first the scale move, then the range correction, then the chord
            // tone, and last the cadence, which overrides them all.
            int p = stepFrom(pitch_, motif.moves[i]);
            // Keep inside a singable range.
            if (p > design_.key + 16) p = stepFrom(p, -3);
            if (p < design_.key - 3) p = stepFrom(p, 3);
            // Onsets 0, 4, 8 and 12 are the first and third beats of the two bars.
            const bool strong = step.onset % 4 == 0;
            const int move = motif.moves[i];
            // Searching in the direction of the move keeps a rising line from being pulled back
            // down, and a falling one from being pushed up.
            if (strong) p = nearestChordTone(p, chord, move > 0 ? 1 : (move < 0 ? -1 : 0));
            // The tonic belongs to this chord at distance 0, so a cadence ends on the key itself
            // whatever chord the bar has.
            if (cadence && i + 1 == n) p = nearestChordTone(design_.key, {0, false, false});
            pitch_ = p;
            // Times are in beats: onset 3 in a phrase that starts at bar 2 falls on 8 + 1.5 = 9.5.
            const float beat = static_cast<float>(firstBar * 4) + static_cast<float>(step.onset) * 0.5f;
            // Held for 92 percent of the written length, which leaves a small gap before the next
            // note.
            const float held = static_cast<float>(step.length) * 0.5f * 0.92f;
            out.push_back({beat, held, static_cast<float>(p), strong ? 0.9f : 0.75f});
        }
    }

private:
    void locate(int pitch, int& degree, int& octave) const
    {
        const int rel = pitch - design_.key;
        // Rounds down rather than toward zero, so a pitch one semitone below the key lies in
        // octave -1 at 11 semitones, not in octave 0 at -1.
        octave = static_cast<int>(std::floor(static_cast<float>(rel) / 12.0f));
        const int within = rel - 12 * octave;
        degree = 0;
        for (std::size_t i = 0; i < design_.scale.size(); ++i)
            if (design_.scale[i] <= within) degree = static_cast<int>(i);
    }

    const ThemeDesign& design_;
    int pitch_;
};

void writeDrums(const ThemeDesign& design, Score& score)
{
    const int bars = static_cast<int>(design.chords.size());
    const auto hit = [&](float beat, Drum drum, float v) { score.drums.push_back({beat, drum, v}); };
    for (int bar = 0; bar < bars; ++bar) {
        const float b = static_cast<float>(bar * 4);
        switch (design.groove) {
        case Groove::NONE: break;
        case Groove::GENTLE:
            hit(b, Drum::KICK, 0.7f);
            hit(b + 2.5f, Drum::KICK, 0.45f);
            for (int e = 0; e < 8; ++e) hit(b + 0.5f * static_cast<float>(e), Drum::SHAKER, e % 2 == 0 ? 0.35f : 0.22f);
            if (bar % 4 == 3) hit(b + 3.0f, Drum::SNARE, 0.35f);
            break;
        case Groove::STEADY:
            hit(b, Drum::KICK, 0.9f);
            hit(b + 2.0f, Drum::KICK, 0.8f);
            hit(b + 1.0f, Drum::SNARE, 0.75f);
            hit(b + 3.0f, Drum::SNARE, 0.75f);
            for (int e = 0; e < 8; ++e) hit(b + 0.5f * static_cast<float>(e), Drum::HAT, e % 2 == 0 ? 0.5f : 0.32f);
            if (bar % 8 == 0) hit(b, Drum::CRASH, 0.55f);
            break;
        case Groove::DRIVING:
            hit(b, Drum::KICK, 1.0f);
            hit(b + 1.5f, Drum::KICK, 0.75f);
            hit(b + 2.0f, Drum::KICK, 0.9f);
            hit(b + 1.0f, Drum::SNARE, 0.85f);
            hit(b + 3.0f, Drum::SNARE, 0.85f);
            // Sixteenths at three levels: loudest on the beat, softer on the half beat, softest in
            // between.
            for (int s = 0; s < 16; ++s) hit(b + 0.25f * static_cast<float>(s), Drum::HAT, s % 4 == 0 ? 0.5f : (s % 2 == 0 ? 0.35f : 0.22f));
            if (bar % 4 == 0) hit(b, Drum::CRASH, 0.6f);
            // A tom fill leads into every fourth bar.
            if (bar % 4 == 3)
                for (int s = 0; s < 4; ++s) hit(b + 3.0f + 0.25f * static_cast<float>(s), Drum::TOM, 0.7f);
            break;
        }
    }
}

}  // namespace

Score compose(const ThemeDesign& design)
{
    Score score;
    score.tempo = design.tempo;
    score.bars = static_cast<int>(design.chords.size());
    score.reverb = design.reverb;
    Random random(design.seed);

    // Melody: phrases of two bars from three motifs, A A' B A | C C' B A.
    Track melody{design.lead, 0.5f, 0.1f, {}};
    Melody writer(design);
    const Motif a = makeMotif(random), b = makeMotif(random), c = makeMotif(random);
    Motif aVaried = a;
    // Turns about a third of the moves upside down. The rhythm stays that of the first motif,
    // which makes this recognisable as its answer.
    for (int& m : aVaried.moves)
        if (random.unit() < 0.35f) m = -m;
    // Holds addresses, and the loop below tells the motifs apart by address to choose the
    // register. Eight phrases fill sixteen bars, then the form starts over.
    const std::array<const Motif*, 8> form = {&a, &aVaried, &b, &a, &c, &c, &b, &aVaried};
    // Halving drops a remainder, so with an odd number of bars the last one has no melody.
    for (int p = 0; p < score.bars / 2; ++p) {
        const Motif& motif = *form[static_cast<std::size_t>(p % 8)];
        const Chord& chord = design.chords[static_cast<std::size_t>(p * 2) % design.chords.size()];
        // Each phrase opens in its own register: the answers and the middle
        // section higher than the statement.
        if (&motif != &a) writer.moveTo(design.key + (&motif == &aVaried ? 4 : 9), chord);
        else writer.moveTo(design.key, chord);
        // Every fourth phrase closes with a cadence.
        writer.phrase(motif, p * 2, p % 4 == 3, melody.notes);
    }
    score.tracks.push_back(melody);

    Track harmony{design.harmony, 0.22f, -0.2f, {}};
    Track bass{Instrument::BASS, 0.55f, 0.0f, {}};
    Track arpeggio{design.arpeggio, 0.2f, 0.45f, {}};
    for (int bar = 0; bar < score.bars; ++bar) {
        const Chord& chord = design.chords[static_cast<std::size_t>(bar)];
        const auto tones = chordTones(chord);
        const float start = static_cast<float>(bar * 4);
        // The chord sounds one octave below the melody's key, and the bass root below lies two
        // octaves under it.
        for (int tone : tones) harmony.notes.push_back({start, 3.9f, static_cast<float>(design.key - 12 + tone), 0.6f});
        const float root = static_cast<float>(design.key - 24 + chord.root);
        switch (design.bass) {
        case BassLine::HELD: bass.notes.push_back({start, 3.8f, root, 0.8f}); break;
        case BassLine::ROOTS:
            for (int q = 0; q < 4; ++q)
                bass.notes.push_back({start + static_cast<float>(q), 0.85f, q == 2 ? root + 7.0f : root, q == 0 ? 0.9f : 0.7f});
            break;
        case BassLine::OCTAVES:
            for (int e = 0; e < 8; ++e)
                bass.notes.push_back({start + 0.5f * static_cast<float>(e), 0.4f, e % 2 == 0 ? root : root + 12.0f,
                                      e % 2 == 0 ? 0.9f : 0.7f});
            break;
        }
        const int per = design.fastArpeggio ? 16 : 8;
        const float step = 4.0f / static_cast<float>(per);
        for (int k = 0; k < per; ++k) {
            // Climbs the three chord tones, then the same three an octave higher, and starts
            // again: a major chord on root 0 gives 0, 4, 7, 12, 16, 19, 0, 4 over eight notes.
            const int tone = tones[static_cast<std::size_t>(k % 3)] + 12 * ((k / 3) % 2);
            arpeggio.notes.push_back({start + step * static_cast<float>(k), step * 0.9f, static_cast<float>(design.key + tone), 0.55f});
        }
    }
    score.tracks.push_back(harmony);
    score.tracks.push_back(bass);
    score.tracks.push_back(arpeggio);
    writeDrums(design, score);
    return score;
}

}  // namespace material
