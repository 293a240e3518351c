/*
 * Decodes UTF-8 strictly. The lead byte gives the length, the first bits and the smallest value
 * allowed, and each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
 */
#include "platform/fake/utf8.h"

namespace plat::fake {

std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1Fu;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0Fu;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07u;
            lowest = 0x10000;
        }
        // Length 0 means the byte cannot start a sequence. A sequence cut off by the end of the
        // text fails before anything past it is read.
        bool ok = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        // Refuses overlong forms (C0 80 gives 0, below 0x80), surrogates and values past the
        // Unicode range.
        ok = ok && c >= lowest && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        out.push_back(ok ? c : U'\uFFFD');
        i += ok ? length : 1;
    }
    return out;
}

}  // namespace plat::fake
