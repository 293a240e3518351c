/*
 * Finds a path's extension by scanning backwards for a dot, and compares extensions without regard
 * to ASCII case.
 */
#include "media/sound/file_extension.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t LOOK_BACK = 256;
constexpr int COMPARE_LIMIT = 260;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

FileExtension fileExtension(const char* path)
{
    FileExtension out;
    if (path == nullptr) return out;
    const std::size_t length = std::strlen(path);
    const std::size_t stop = length > LOOK_BACK ? length - LOOK_BACK : 0;
    for (std::size_t i = length; i > stop; --i) {
        if (path[i - 1] != '.') continue;
        const std::size_t dot = i - 1;
        // Fits a byte because the scan stops 256 characters back, giving at most 255. For
        // "a/b.ogg" the dot is at 3 of 7, so length is 3 and four characters, ".ogg", are copied;
        // the zeroed array supplies the terminator.
        out.length = static_cast<std::uint8_t>(length - dot - 1);
        const std::size_t copied = std::min(length - dot, sizeof out.text - 1);
        std::memcpy(out.text, path + dot, copied);
        return out;
    }
    return out;
}

int compareExtension(const char* a, const char* b)
{
    for (int i = 0; i < COMPARE_LIMIT; ++i) {
        if (lower(a[i]) != lower(b[i])) return 0;
        if (a[i] == '\0') return 1;
    }
    return -1;
}
