#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/result.h"

// The compressed body of a model file: a 32-bit size of the whole file once
// inflated (its 16-byte header included), then blocks of a 16-bit inflated
// size (at most 32 KB), a 16-bit size of what follows, "CK" and one raw
// deflate stream that may refer back to the previous 32 KB of output.
namespace plat::gfxx::xfile {

// The inflated body, without the header. INVALID_DATA for anything that does
// not add up: a block that inflates to another size than it says, bytes left
// over, a total other than the one announced.
Result inflateMsZip(std::span<const std::uint8_t> body, std::vector<std::uint8_t>& inflated);

}  // namespace plat::gfxx::xfile
