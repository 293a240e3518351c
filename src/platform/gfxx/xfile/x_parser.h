#pragma once

#include <cstdint>
#include <span>

#include "platform/gfxx/xfile/parsed_document.h"
#include "platform/result.h"

namespace plat::gfxx::xfile {

// Reads a whole model file (header included) in any of its encodings.
// Template declarations and objects of unknown templates are skipped.
// References "{ name }" count in material lists (a material defined earlier)
// and in animations (the frame they move); elsewhere they are ignored.
// INVALID_DATA for a file that does not read as one, including counts that
// disagree with their data, indices past what they index, references to
// materials not defined before them, and frames nested deeper than
// MAX_FRAME_DEPTH.
Result parseXFile(std::span<const std::uint8_t> file, ParsedDocument& document);

inline constexpr std::uint32_t MAX_FRAME_DEPTH = 256;

}  // namespace plat::gfxx::xfile
