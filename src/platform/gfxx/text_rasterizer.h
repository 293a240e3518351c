#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::gfxx {

struct FontDesc;

// One line of text as coverage: 0 (empty) to 255 (covered), rows from the top.
struct TextImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> coverage;
};

// The back end's glyphs.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Whether the description's face can be drawn at all.
    virtual bool available(const FontDesc& desc) = 0;
    // UTF-8 text in one line of cells as high as the description's height;
    // a non-zero width is the advance of a half-width character, the
    // full-width ones taking twice as much. False when nothing could be drawn.
    virtual bool rasterize(const FontDesc& desc, std::string_view utf8, TextImage& image) = 0;
};

}  // namespace plat::gfxx
