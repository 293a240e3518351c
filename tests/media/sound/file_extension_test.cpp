/*
 * Checks the extension helpers and the sound kind derived from a path, using tables of inputs and
 * expected results. The cases pin the limits: how far back a dot is looked for, how much text is
 * kept and how long a comparison runs. Each failure prints its path or pair, which identifies the
 * row.
 */
#include "media/sound/file_extension.h"

#include <gtest/gtest.h>

#include <string>

#include "media/sound/sound.h"

TEST(FileExtension, FromTheLastDotWithinTheLastCharacters)
{
    // With a dot put in front the path has 302 characters, and that dot counts as none at all.
    const std::string longTail = "x" + std::string(300, 'a');  // its only dot far out of reach
    // length reports all 100 characters after the dot, while text keeps the dot and 62 of them.
    const std::string longExtension = "file." + std::string(100, 'e');
    const struct {
        std::string path;
        int length;
        std::string text;
    } cases[] = {
        {"./material/sound/SE07.ogg", 3, ".ogg"},
        {"./material/sound/SE01", 20, "./material/sound/SE01"},  // the dot of "./"
        {"a.b/c.d.e", 1, ".e"},
        {"name.", 0, "."},
        {"name", 0, ""},
        {"", 0, ""},
        {"." + longTail, 0, ""},
        {longExtension, 100, "." + std::string(62, 'e')},  // cut to the field
    };
    for (const auto& c : cases) {
        const FileExtension ext = fileExtension(c.path.c_str());
        EXPECT_EQ(ext.length, c.length) << c.path;
        EXPECT_EQ(std::string(ext.text), c.text) << c.path;
    }
}

TEST(CompareExtension, IgnoresAsciiCaseAndStopsAfter260Characters)
{
    // 300 equal characters give -1, neither equal nor different, since no end is met within 260;
    // 259 characters and their terminator just fit.
    const std::string many(300, 'a');
    const struct {
        std::string a;
        std::string b;
        int expected;
    } cases[] = {
        {".OGG", ".ogg", 1},
        {".ogg", ".OGG", 1},
        {".og", ".ogg", 0},
        {".ogg", ".og", 0},
        {".wav", ".ogg", 0},
        {"", "", 1},
        {many, many, -1},
        {many.substr(0, 259), many.substr(0, 259), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(compareExtension(c.a.c_str(), c.b.c_str()), c.expected) << c.a << " / " << c.b;
}

TEST(SoundKindOf, ByExtension)
{
    const struct {
        const char* path;
        SoundKind kind;
    } cases[] = {
        {"./material/sound/SE07.ogg", SOUND_OGG},
        {"a.OGG", SOUND_OGG},
        {"a.Ogg", SOUND_OGG},
        {"b.wav", SOUND_WAV},
        {"c.MID", SOUND_MIDI},
        {"c.midi", SOUND_MIDI},
        {"d.mp3", SOUND_UNKNOWN},
        {"noextension", SOUND_UNKNOWN},
        {"dir.ogg/file", SOUND_UNKNOWN},
    };
    for (const auto& c : cases) EXPECT_EQ(Sound::kindOf(c.path), c.kind) << c.path;
}
