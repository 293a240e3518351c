/*
 * Loads a TGA file into memory, validates its header and pixel data, and leaves the decoding to
 * stb_image. Validation runs on the raw bytes first, so unsupported kinds, oversized sides and
 * truncated data are refused before the decoder sees them. The decoder's RGBA output is then
 * reordered to BGRA. The caller's image is written only after every check has passed.
 */
#include "platform/gfxx/tga_image.h"

#include <stb_image.h>

#include <cstdio>

#include "platform/fs/path_lookup.h"
#include "platform/gfx/device_constants.h"

namespace plat::gfxx {

namespace {

constexpr std::size_t HEADER_SIZE = 18;
// A 4096 by 4096 image of 32 bits takes 64 MiB, or 80 MiB with a packet byte before every pixel,
// so the largest accepted image fits.
constexpr long MAX_FILE_SIZE = 96L << 20;

std::uint32_t le16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | p[1] << 8); }

struct Header {
    std::uint32_t type = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bits = 0;
    // Offset of the first pixel, past the header and the optional ID field.
    std::size_t dataStart = 0;
};

bool supportedPixels(const Header& h)
{
    // The low three bits give the kind and bit 3 marks run-length data, so type 10 is true-colour
    // (2) with runs (8).
    const std::uint32_t base = h.type & 7;
    if (base == 2) return h.bits == 15 || h.bits == 16 || h.bits == 24 || h.bits == 32;
    if (base == 3) return h.bits == 8;
    return false;
}

// Every pixel the header promises must be in the file, so the decoder never
// runs past the end.
bool pixelsPresent(const std::vector<std::uint8_t>& bytes, const Header& h)
{
    // Rounds up to whole bytes: 15 bits take 2.
    const std::uint64_t pixelBytes = (h.bits + 7) / 8;
    const std::uint64_t pixels = std::uint64_t{h.width} * h.height;
    if ((h.type & 8) == 0) return h.dataStart + pixels * pixelBytes <= bytes.size();
    std::uint64_t seen = 0;
    std::uint64_t at = h.dataStart;
    while (seen < pixels) {
        if (at >= bytes.size()) return false;
        const std::uint8_t packet = bytes[at++];
        // The low seven bits hold the count minus one. Packet 0x83 repeats one stored pixel 4
        // times, while 0x03 is followed by 4 separate pixels.
        const std::uint64_t count = (packet & 0x7Fu) + 1u;
        at += (packet & 0x80u) != 0 ? pixelBytes : count * pixelBytes;
        if (at > bytes.size()) return false;
        // The last packet may run beyond the promised pixel count; only its bytes have to be
        // present.
        seen += count;
    }
    return true;
}

std::uint32_t fileFormat(const Header& h)
{
    if ((h.type & 7) == 3) return gfx::D3DFMT_L8;
    switch (h.bits) {
        case 15:
            return gfx::D3DFMT_X1R5G5B5;
        case 16:
            return gfx::D3DFMT_A1R5G5B5;
        case 24:
            return gfx::D3DFMT_R8G8B8;
        default:
            return gfx::D3DFMT_A8R8G8B8;
    }
}

}  // namespace

Result decodeTga(const std::vector<std::uint8_t>& bytes, Image* image)
{
    if (bytes.size() < HEADER_SIZE) return INVALID_DATA;
    const std::uint8_t* p = bytes.data();
    Header h;
    h.type = p[2];
    h.width = le16(p + 12);
    h.height = le16(p + 14);
    h.bits = p[16];
    h.dataStart = HEADER_SIZE + p[0];
    const bool colourMapped = p[1] != 0;
    // Masking out just the run-length bit exposes higher type bits that the test on the low three
    // would miss: type 18 looks like 2 there, but is refused here.
    if (colourMapped || (h.type & ~8u) > 3 || !supportedPixels(h)) return INVALID_DATA;
    if (h.width == 0 || h.height == 0 || h.width > MAX_IMAGE_SIDE || h.height > MAX_IMAGE_SIDE) return INVALID_DATA;
    if (!pixelsPresent(bytes, h)) return INVALID_DATA;

    int w = 0, hgt = 0, channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(p, static_cast<int>(bytes.size()), &w, &hgt, &channels, 4);
    if (rgba == nullptr) return INVALID_DATA;
    // stb_image recognises the format from the bytes by itself, so its size must agree with the
    // header before the pixels are indexed by it.
    if (static_cast<std::uint32_t>(w) != h.width || static_cast<std::uint32_t>(hgt) != h.height) {
        stbi_image_free(rgba);
        return INVALID_DATA;
    }
    image->width = h.width;
    image->height = h.height;
    image->fileFormat = fileFormat(h);
    image->hasAlpha = image->fileFormat == gfx::D3DFMT_A8R8G8B8 || image->fileFormat == gfx::D3DFMT_A1R5G5B5;
    image->bgra.assign(std::size_t{h.width} * h.height * 4, 0);
    for (std::size_t i = 0; i < image->bgra.size(); i += 4) {
        image->bgra[i] = rgba[i + 2];
        image->bgra[i + 1] = rgba[i + 1];
        image->bgra[i + 2] = rgba[i];
        image->bgra[i + 3] = rgba[i + 3];
    }
    stbi_image_free(rgba);
    return OK;
}

Result readTgaFile(std::string_view path, Image* image)
{
    std::FILE* file = fs::openFile(path, "rb");
    if (file == nullptr) return FAIL;
    std::vector<std::uint8_t> bytes;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size >= 0 && size <= MAX_FILE_SIZE && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<std::size_t>(size));
        // A short read empties the buffer, so it ends as INVALID_DATA just like an empty,
        // oversized or unseekable file.
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
    }
    std::fclose(file);
    if (bytes.empty()) return INVALID_DATA;
    return decodeTga(bytes, image);
}

}  // namespace plat::gfxx
