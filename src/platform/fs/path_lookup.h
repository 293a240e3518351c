#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// Paths the way the game writes them: either separator, and the case of a
// name not always the case on disk.
namespace plat::fs {

// Both separators become '/'.
std::string normalizeSeparators(std::string_view path);

// The existing file or folder a path names: as written when it exists,
// otherwise found component by component ignoring ASCII case. Nothing when
// no such entry exists.
std::optional<std::string> resolvePath(std::string_view path);

// fopen through the lookup. Write modes only normalise the separators.
std::FILE* openFile(std::string_view path, const char* mode);

bool fileExists(std::string_view path);

std::string currentDirectory();

}  // namespace plat::fs
