#pragma once

#include <string_view>
#include <vector>

namespace plat::fake {

// Code points of UTF-8 text; a malformed sequence gives one U+FFFD and
// decoding goes on after its first byte.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace plat::fake
