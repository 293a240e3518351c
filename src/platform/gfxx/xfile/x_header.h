#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The 16-byte header that opens every model file: "xof ", a version of two
// two-digit numbers, the format ("txt ", "bin ", "tzip" or "bzip": the last
// two MSZIP-compressed) and the float size ("0032" or "0064").
namespace plat::gfxx::xfile {

inline constexpr std::size_t HEADER_SIZE = 16;

enum class Encoding { Text, Binary };

struct Header {
    Encoding encoding = Encoding::Text;
    bool compressed = false;
    std::uint32_t floatBytes = 4;
};

std::optional<Header> readHeader(std::span<const std::uint8_t> file);

}  // namespace plat::gfxx::xfile
