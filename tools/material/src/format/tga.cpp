#include "format/tga.h"

namespace material {

Bytes encodeTga(const Image& image)
{
    ByteWriter out;
    out.u8(0);  // no image id
    out.u8(0);  // no colour map
    out.u8(2);  // uncompressed true colour
    for (int i = 0; i < 5; ++i) out.u8(0);
    out.u16(0);
    out.u16(0);
    out.u16(static_cast<std::uint16_t>(image.width()));
    out.u16(static_cast<std::uint16_t>(image.height()));
    out.u8(32);
    out.u8(0x08);  // 8 alpha bits, origin at the bottom left
    const Bytes pixels = image.toBgra8();
    const std::size_t row = static_cast<std::size_t>(image.width()) * 4;
    Bytes flipped;
    flipped.reserve(pixels.size());
    for (int y = image.height() - 1; y >= 0; --y)
        flipped.insert(flipped.end(), pixels.begin() + static_cast<std::ptrdiff_t>(row * y),
                       pixels.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)));
    out.append(flipped);
    return out.take();
}

}  // namespace material
