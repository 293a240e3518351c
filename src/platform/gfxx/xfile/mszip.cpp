/*
 * Unpacks a compressed model file body into one contiguous buffer. inflateMsZip walks the block
 * headers, checks each size against the input left and the output still expected, and grows the
 * buffer before inflateBlock fills the new end. Keeping all output in one vector lets each block
 * use the bytes just before it as its dictionary.
 */
#include "platform/gfxx/xfile/mszip.h"

#include <zlib.h>

#include <algorithm>

#include "platform/gfxx/xfile/x_header.h"

namespace plat::gfxx::xfile {

namespace {

constexpr std::size_t MAX_BLOCK = 32768;
constexpr std::size_t HISTORY = 32768;

std::uint32_t littleEndian(const std::uint8_t* at, std::size_t bytes)
{
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 34 12 gives 0x1234.
    for (std::size_t i = bytes; i-- > 0;) value = (value << 8) | at[i];
    return value;
}

// Inflates one block into the end of `out`, which already holds its
// declared size of room; the output before it is the dictionary.
bool inflateBlock(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out, std::size_t start,
                  std::size_t size)
{
    z_stream stream{};
    // Negative window bits tell zlib to expect raw deflate data, without its own header and
    // checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    // The first block has no history; later ones get at most the last 32 KB.
    const std::size_t history = std::min(start, HISTORY);
    bool ok = history == 0 ||
              inflateSetDictionary(&stream, out.data() + start - history, static_cast<uInt>(history)) == Z_OK;
    if (ok) {
        // zlib takes a non-const input pointer but does not write through it.
        stream.next_in = const_cast<Bytef*>(data.data());
        stream.avail_in = static_cast<uInt>(data.size());
        stream.next_out = out.data() + start;
        stream.avail_out = static_cast<uInt>(size);
        const int status = inflate(&stream, Z_FINISH);
        // The stream must end exactly where both its packed and its inflated size say.
        ok = status == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
    }
    inflateEnd(&stream);
    return ok;
}

}  // namespace

Result inflateMsZip(std::span<const std::uint8_t> body, std::vector<std::uint8_t>& inflated)
{
    inflated.clear();
    if (body.size() < 4) return INVALID_DATA;
    const std::uint32_t total = littleEndian(body.data(), 4);
    if (total < HEADER_SIZE) return INVALID_DATA;
    // Cannot wrap, because smaller totals were refused above.
    const std::size_t expected = total - HEADER_SIZE;

    std::size_t at = 4;
    while (at < body.size()) {
        // Two 16-bit sizes plus "CK" are the least a block can take.
        if (body.size() - at < 6) return INVALID_DATA;
        const std::size_t blockSize = littleEndian(body.data() + at, 2);
        const std::size_t packedSize = littleEndian(body.data() + at + 2, 2);
        at += 4;
        if (blockSize > MAX_BLOCK || packedSize < 2 || packedSize > body.size() - at) return INVALID_DATA;
        if (body[at] != 'C' || body[at + 1] != 'K') return INVALID_DATA;
        const std::size_t start = inflated.size();
        // Earlier blocks passed this same test, so `start` never exceeds `expected` and the
        // subtraction stays in range.
        if (blockSize > expected - start) return INVALID_DATA;
        inflated.resize(start + blockSize);
        if (!inflateBlock(body.subspan(at + 2, packedSize - 2), inflated, start, blockSize)) return INVALID_DATA;
        at += packedSize;
    }
    return inflated.size() == expected ? OK : INVALID_DATA;
}

}  // namespace plat::gfxx::xfile
