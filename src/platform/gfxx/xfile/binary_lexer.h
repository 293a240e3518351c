#pragma once

#include <cstdint>
#include <span>

#include "platform/gfxx/xfile/x_token.h"

namespace plat::gfxx::xfile {

// Tokens of the binary encoding: little-endian 16-bit token codes, some
// followed by a record (name, string, integer, GUID, integer list, float
// list of 4- or 8-byte floats).
class BinaryLexer final : public TokenSource {
public:
    BinaryLexer(std::span<const std::uint8_t> bytes, std::uint32_t floatBytes)
        : bytes_(bytes), floatBytes_(floatBytes)
    {
    }

    Token next() override;
    std::size_t remainingBytes() const override { return bytes_.size() - at_; }
    std::size_t bytesPerNumber() const override { return 4; }

private:
    bool has(std::size_t count) const { return bytes_.size() - at_ >= count; }
    std::uint32_t take(std::size_t bytes);
    Token listItem();

    std::span<const std::uint8_t> bytes_;
    std::uint32_t floatBytes_;
    std::size_t at_ = 0;
    std::uint32_t listLeft_ = 0;
    bool floatList_ = false;
};

}  // namespace plat::gfxx::xfile
