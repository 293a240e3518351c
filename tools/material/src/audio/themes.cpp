/*
 * Maps a theme index to its file name and its finished audio. For the audio, design() fills a
 * ThemeDesign with key, scale, tempo, sixteen chords, instruments and groove, compose() and
 * renderLoop() turn that into a loop, and themeAudio() sets the loop's level and puts silence in
 * front of it. The tables and the design step are private to this file, so a caller only meets the
 * index. That index ties everything together: the cases in design() and the names in themeFile()
 * must stay in the same order.
 */
#include "audio/themes.h"

#include <array>

#include "audio/composer.h"

namespace material {

namespace {

// Scale steps are counted in semitones above the key note; MIXOLYDIAN differs from MAJOR only in
// its last step, 10 instead of 11.
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> MIXOLYDIAN = {0, 2, 4, 5, 7, 9, 10};

// Chords by their names in the key.
constexpr Chord I{0}, ii{2, true}, iii{4, true}, IV{5}, V{7}, vi{9, true};
constexpr Chord i{0, true}, iidim{2, false, true}, III{3}, iv{5, true}, v{7, true}, VI{8}, VII{10};

ThemeDesign design(int index)
{
    ThemeDesign s;
    switch (index) {
    case 0:  // title: calm and wondering
        s.key = 62;
        s.scale = MAJOR;
        s.tempo = 92.0f;
        s.chords = {I, V, vi, IV, I, V, IV, V, vi, IV, I, V, IV, V, I, I};
        s.lead = Instrument::BELL;
        s.harmony = Instrument::PAD;
        s.groove = Groove::GENTLE;
        s.bass = BassLine::HELD;
        s.seed = 11;
        s.reverb = 0.45f;
        break;
    case 1:  // select: light and busy
        s.key = 65;
        s.scale = MAJOR;
        s.tempo = 116.0f;
        s.chords = {I, vi, ii, V, I, vi, ii, V, IV, V, iii, vi, ii, V, I, I};
        s.lead = Instrument::FLUTE;
        s.harmony = Instrument::STRINGS;
        s.groove = Groove::GENTLE;
        s.bass = BassLine::ROOTS;
        s.seed = 23;
        s.reverb = 0.3f;
        break;
    case 2:  // Kesta's theme: driving minor
        s.key = 64;
        s.scale = MINOR;
        s.tempo = 150.0f;
        s.chords = {i, VI, VII, i, iv, VI, VII, V, i, VI, iv, VII, III, VI, VII, V};
        s.lead = Instrument::LEAD;
        s.harmony = Instrument::STRINGS;
        s.arpeggio = Instrument::BELL;
        s.groove = Groove::DRIVING;
        s.bass = BassLine::OCTAVES;
        s.seed = 37;
        break;
    case 3:  // Dorvia's theme: bright and quick
        s.key = 67;
        s.scale = MIXOLYDIAN;
        s.tempo = 164.0f;
        s.chords = {I, VII, IV, I, I, VII, IV, V, vi, IV, I, V, IV, VII, I, I};
        s.lead = Instrument::LEAD;
        s.harmony = Instrument::PAD;
        s.fastArpeggio = true;
        s.groove = Groove::DRIVING;
        s.bass = BassLine::OCTAVES;
        s.seed = 41;
        break;
    case 4:  // Wenyo's theme: a dark, dancing minor
        s.key = 60;
        s.scale = MINOR;
        s.tempo = 132.0f;
        s.chords = {i, iv, VII, III, VI, iidim, V, i, i, iv, VII, III, VI, iv, V, i};
        s.lead = Instrument::FLUTE;
        s.harmony = Instrument::STRINGS;
        s.fastArpeggio = true;
        s.groove = Groove::STEADY;
        s.bass = BassLine::ROOTS;
        s.seed = 53;
        s.reverb = 0.35f;
        break;
    // Index 5 lands here, and so does a number without a case of its own.
    default:  // Fiuna's theme: bells over a fast drive
        s.key = 66;
        s.scale = MINOR;
        s.tempo = 158.0f;
        s.chords = {i, VII, VI, VII, i, VII, VI, V, iv, v, VI, VII, iv, VI, V, i};
        s.lead = Instrument::BELL;
        s.harmony = Instrument::PAD;
        s.arpeggio = Instrument::BELL;
        s.fastArpeggio = true;
        s.groove = Groove::DRIVING;
        s.bass = BassLine::OCTAVES;
        s.seed = 67;
        break;
    }
    return s;
}

}  // namespace

const char* themeFile(int index)
{
    static constexpr std::array<const char*, THEME_COUNT> files = {"title.ogg",  "select.ogg", "kesta.ogg",
                                                                   "dorvia.ogg", "wenyo.ogg",  "fiuna.ogg"};
    // The index must be 0 to 5, as std::array's operator[] does no range check.
    return files[static_cast<std::size_t>(index)];
}

Stereo themeAudio(int index)
{
    Stereo loop = renderLoop(compose(design(index)));
    loop.normalize(0.85f);
    // At 44100 samples a second, 0.02 seconds gives 882 samples. Both channels start out zeroed,
    // so writing from `lead` onward leaves the silence in place, and the first loop sample falls
    // on the point that LOOP_START_SECONDS names.
    const std::size_t lead = samplesOf(LOOP_START_SECONDS);
    Stereo file(lead + loop.size());
    for (std::size_t k = 0; k < loop.size(); ++k) {
        file.left[lead + k] = loop.left[k];
        file.right[lead + k] = loop.right[k];
    }
    return file;
}

}  // namespace material
