#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes the other encodings of a model file from its text form, so tests
// can check that all of them read alike.
namespace xtest {

// The binary encoding of a text model file: numbers written with a '.' or an
// exponent become float lists, other numbers integer lists.
std::string toBinary(std::string_view textFile, std::uint32_t floatBytes = 4);

// The MSZIP form of a text or binary model file, cut into blocks of
// `blockSize` bytes (at most 32768), each deflated with the previous output
// as dictionary.
std::string compress(std::string_view file, std::size_t blockSize = 32768);

// Builds compressed bodies by hand for tests of broken streams.
std::string deflateRaw(std::string_view data, std::string_view dictionary = {});
std::string le16(std::uint32_t value);
std::string le32(std::uint32_t value);

}  // namespace xtest
