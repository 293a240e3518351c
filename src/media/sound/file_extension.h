#pragma once

#include <cstdint>

// The extension of a path: the characters after its last dot, and the dot
// with them as text.
struct FileExtension {
    std::uint8_t length = 0;
    char text[64] = {};
};

// From the last '.' of the path to its end, looking back at most 256
// characters; all zero when there is no dot there. The dot may belong to a
// folder name. Text longer than the field is cut to fit.
FileExtension fileExtension(const char* path);

// 1 when both texts are equal ignoring ASCII case, 0 at the first
// difference, -1 when 260 characters agree without either ending.
int compareExtension(const char* a, const char* b);
