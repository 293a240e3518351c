/*
 * Recognises the 16-byte file header and extracts encoding, compression and float width; "xof
 * 0303txt 0032" means plain text with 4-byte floats.
 */
#include "platform/gfxx/xfile/x_header.h"

#include <cstring>

namespace plat::gfxx::xfile {

namespace {

// Neither helper checks bounds; readHeader tests the size before calling them.
bool is(std::span<const std::uint8_t> file, std::size_t at, const char* text)
{
    return std::memcmp(file.data() + at, text, std::strlen(text)) == 0;
}

bool digits(std::span<const std::uint8_t> file, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i) {
        if (file[i] < '0' || file[i] > '9') return false;
    }
    return true;
}

}  // namespace

std::optional<Header> readHeader(std::span<const std::uint8_t> file)
{
    // The major version must be 03, but the minor may be any two digits.
    if (file.size() < HEADER_SIZE || !is(file, 0, "xof ") || !is(file, 4, "03") || !digits(file, 6, 2)) {
        return std::nullopt;
    }
    Header header;
    if (is(file, 8, "txt ")) {
        header.encoding = Encoding::Text;
    } else if (is(file, 8, "bin ")) {
        header.encoding = Encoding::Binary;
    } else if (is(file, 8, "tzip")) {
        // The 4 is provisional: the width field below overwrites it or the header is refused.
        header = {Encoding::Text, true, 4};
    } else if (is(file, 8, "bzip")) {
        header = {Encoding::Binary, true, 4};
    } else {
        return std::nullopt;
    }
    if (is(file, 12, "0032")) {
        header.floatBytes = 4;
    } else if (is(file, 12, "0064")) {
        header.floatBytes = 8;
    } else {
        return std::nullopt;
    }
    return header;
}

}  // namespace plat::gfxx::xfile
