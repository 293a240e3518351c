#pragma once

#include <string>
#include <vector>

// Who may include whom. The game's folders are stacked platform < media <
// app < battle < characters < scenes < main, each including only its own
// layer and those below; the back ends (platform/sdl, platform/fake) are
// included only by themselves, by main and by tests; SDL and OpenGL only by
// platform/sdl. Of the data generator, src/ stands alone and its programs
// (the pose renderer and the contact sheet) use platform, its real back end
// and media, as main would.

// One #include of a source: the file as the tree names it ("src/media/...",
// "tools/material/..."), what it includes and how ("file.h" or <file.h>).
struct Include {
    std::string file;
    std::string target;
    bool angled = false;
};

// Empty when the include keeps the layering, else why it does not.
std::string layeringFault(const Include& include);

// Every #include of a C++ source or header, in order.
std::vector<Include> includesOf(const std::string& file, const std::string& text);
