/*
 * Decides from path prefixes alone whether one file may include another, and finds the includes in
 * a source text. layeringFault places the including file first, settles angled includes itself and
 * hands quoted ones to gameFault, which places the target and compares the two. An empty string
 * means allowed; otherwise the text names the file, the target and the reason. includesOf knows
 * nothing of the rules: it reads the text line by line and collects the directives, which a caller
 * then passes to layeringFault one at a time.
 */
#include "include_rules.h"

#include <array>
#include <sstream>
#include <string_view>

namespace {

// Where a file sits in the stack. Back ends sit with platform but are
// kept apart from it.
struct Place {
    enum Kind { Game, BackEnd, Generator, GeneratorProgram, Unknown } kind = Unknown;
    int rank = -1;         // for Game and BackEnd: the layer
    std::string name;      // the folder, for messages
};

// The index in this list is the rank, so the order is the rule itself: platform is 0, scenes 5 and
// main 6. A folder of src/ that is not listed here is Unknown, and its files are not checked.
constexpr std::array<std::string_view, 6> LAYERS = {"platform", "media", "app", "battle", "characters", "scenes"};
constexpr int MAIN_RANK = static_cast<int>(LAYERS.size());

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A path relative to src/, as the game's includes are written.
Place placeInSrc(std::string_view path)
{
    if (path == "main.cpp") return Place{Place::Game, MAIN_RANK, "main"};
    for (std::size_t i = 0; i < LAYERS.size(); ++i) {
        const std::string folder = std::string(LAYERS[i]) + "/";
        if (!startsWith(path, folder)) continue;
        // The back ends must be tried before the plain layer, since their paths begin with
        // platform/ too. The name loses its final slash, and that form is compared later.
        for (std::string_view backEnd : {"platform/sdl/", "platform/fake/"})
            if (startsWith(path, backEnd))
                return Place{Place::BackEnd, 0, std::string(backEnd.substr(0, backEnd.size() - 1))};
        return Place{Place::Game, static_cast<int>(i), std::string(LAYERS[i])};
    }
    return Place{};
}

Place placeOfFile(std::string_view file)
{
    if (startsWith(file, "src/")) return placeInSrc(file.substr(4));
    // The longer prefix has to come first, or the generator's sources would count as its programs.
    if (startsWith(file, "tools/material/src/")) return Place{Place::Generator, -1, "the data generator"};
    if (startsWith(file, "tools/material/")) return Place{Place::GeneratorProgram, -1, "the generator's programs"};
    return Place{};
}

bool sdlOrGl(std::string_view target)
{
    for (std::string_view prefix : {"SDL", "GL/", "GLES", "EGL/", "KHR/"})
        if (startsWith(target, prefix)) return true;
    return false;
}

std::string mayNot(const Place& from, const Include& include, std::string_view why)
{
    return include.file + ": " + from.name + " may not include \"" + include.target + "\" (" + std::string(why) + ")";
}

std::string gameFault(const Place& from, const Include& include)
{
    const Place to = placeInSrc(include.target);
    if (to.kind == Place::Unknown) {
        // The generator's own headers are written from its folders.
        if (from.kind == Place::Generator || from.kind == Place::GeneratorProgram) return {};
        return include.file + ": \"" + include.target + "\" is not written from src/ (\"folder/file.h\")";
    }
    if (to.kind == Place::BackEnd) {
        if (from.kind == Place::BackEnd && from.name == to.name) return {};
        if (from.kind == Place::Game && from.rank == MAIN_RANK) return {};
        if (from.kind == Place::GeneratorProgram && to.name == "platform/sdl") return {};
        return mayNot(from, include, "only main and tests include a back end");
    }
    if (from.kind == Place::Generator) return mayNot(from, include, "the generator stands alone");
    if (from.kind == Place::GeneratorProgram)
        return to.rank <= 1 ? std::string{} : mayNot(from, include, "the generator's programs use platform and media");
    // Only game and back-end files get this far. Battle (3) may not include characters (4), but
    // the reverse passes; a back end has rank 0 and so, apart from its own files, reaches only
    // platform.
    if (to.rank > from.rank) return mayNot(from, include, "it lies above");
    return {};
}

}  // namespace

std::string layeringFault(const Include& include)
{
    const Place from = placeOfFile(include.file);
    // Files outside the known folders, tests among them, are under no rule.
    if (from.kind == Place::Unknown) return {};
    if (include.angled) {
        const bool sdl = from.kind == Place::BackEnd && from.name == "platform/sdl";
        return sdlOrGl(include.target) && !sdl ? mayNot(from, include, "only platform/sdl includes SDL or GL")
                                               : std::string{};
    }
    return gameFault(from, include);
}

namespace {

std::string_view skipSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// `#include <target>` or `#include "target"` with any spaces around the
// hash, read from the start of a line.
bool readDirective(std::string_view line, std::string& target, bool& angled)
{
    line = skipSpaces(line);
    if (!startsWith(line, "#")) return false;
    line = skipSpaces(line.substr(1));
    if (!startsWith(line, "include")) return false;
    line = skipSpaces(line.substr(7));
    // This also turns away an include through a macro name, and words that merely begin with
    // include.
    if (line.empty() || (line[0] != '<' && line[0] != '"')) return false;
    angled = line[0] == '<';
    const std::size_t end = line.find_first_of(">\"", 1);
    if (end == std::string_view::npos || end == 1) return false;
    // The copy is needed because line is a view of the caller's buffer, which the next getline
    // overwrites.
    target = std::string(line.substr(1, end - 1));
    return true;
}

}  // namespace

std::vector<Include> includesOf(const std::string& file, const std::string& text)
{
    std::vector<Include> found;
    std::istringstream lines(text);
    std::string line;
    std::string target;
    bool angled = false;
    while (std::getline(lines, line))
        if (readDirective(line, target, angled)) found.push_back(Include{file, target, angled});
    return found;
}
