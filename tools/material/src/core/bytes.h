/*
 * Collects integers, text and raw bytes in one growing buffer, low byte first whatever the host's
 * byte order, until take moves the buffer out.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace material {

using Bytes = std::vector<std::uint8_t>;

// Appends little-endian values to a byte buffer.
class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v)
    {
        u8(static_cast<std::uint8_t>(v & 0xFF));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void i32(std::int32_t v)
    {
        // Shifting an unsigned copy keeps negative values exact: -2 is written as FE FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>((u >> shift) & 0xFF));
    }
    void append(const Bytes& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    void append(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace material
