#pragma once

#include <string>
#include <vector>

// Every file the game opens, written as the game writes it (both kinds of
// separator, a leading "./" or ".\"), and the same path as it lies in the
// tree ("material/..." with forward slashes).
struct GamePath {
    const char* asWritten;
    std::string inTree() const;
};

const std::vector<GamePath>& gamePaths();
// The 26 sound effects: slot i is SE(i + 1) for slots 0..17 and SE(i + 2)
// after them.
std::vector<std::string> effectPaths();
