/*
 * Turns text into a coverage image of plain boxes whose size follows from the font description
 * alone. The text is decoded to code points, measured with advance(), then drawn with the same
 * advances, so measured and drawn widths agree.
 */
#include "platform/fake/fake_text_rasterizer.h"

#include <cstdlib>
#include <vector>

#include "platform/gfxx/font.h"
#include "platform/fake/utf8.h"

namespace plat::fake {

namespace {

// Hangul, CJK, kana, full-width forms: the characters a Japanese face draws
// twice as wide.
bool wide(char32_t c)
{
    // Half-width katakana, from 0xFF61 on, fall between the last ranges and so keep the single
    // width.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

// The height may be negative, as in Windows font descriptions; only its size matters, so -16 and
// 16 both give 16.
std::uint32_t cellHeight(const gfxx::FontDesc& desc) { return static_cast<std::uint32_t>(std::abs(desc.height)); }

}  // namespace

bool FakeTextRasterizer::available(const gfxx::FontDesc&) { return true; }

std::uint32_t FakeTextRasterizer::advance(const gfxx::FontDesc& desc, char32_t c)
{
    // With no width given, a character is half as wide as the cell is high: height 16 gives 8, or
    // 16 for a wide one.
    const std::uint32_t half = desc.width != 0 ? desc.width : cellHeight(desc) / 2;
    return wide(c) ? 2 * half : half;
}

bool FakeTextRasterizer::rasterize(const gfxx::FontDesc& desc, std::string_view utf8, gfxx::TextImage& image)
{
    const std::vector<char32_t> text = decodeUtf8(utf8);
    image.height = cellHeight(desc);
    image.width = 0;
    for (char32_t c : text) image.width += advance(desc, c);
    // Empty text ends here with width 0, and the coverage is left as it was.
    if (image.width == 0 || image.height == 0) return false;
    image.coverage.assign(std::size_t{image.width} * image.height, 0);
    std::uint32_t left = 0;
    for (char32_t c : text) {
        const std::uint32_t w = advance(desc, c);
        // Both spaces still advance. For height 16 and width 8 a box covers rows 4 to 13 and
        // columns 1 to 6 of its cell; the divisions round down, so a cell narrower than 8 has no
        // side inset.
        if (c != U' ' && c != U'\u3000')
            for (std::uint32_t y = image.height / 4; y < image.height - image.height / 8; ++y)
                for (std::uint32_t x = left + w / 8; x < left + w - w / 8; ++x)
                    image.coverage[std::size_t{y} * image.width + x] = 0xFF;
        left += w;
    }
    return true;
}

}  // namespace plat::fake
