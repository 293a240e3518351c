#pragma once

#include "platform/gfxx/text_rasterizer.h"

namespace plat::fake {

// Glyphs a test can predict: every character is a solid box inset in its
// cell (spaces are empty), half-width characters one width wide and the
// wide East Asian ones two.
class FakeTextRasterizer final : public gfxx::TextRasterizer {
public:
    bool available(const gfxx::FontDesc& desc) override;
    bool rasterize(const gfxx::FontDesc& desc, std::string_view utf8, gfxx::TextImage& image) override;

    // Advance of one character of the description's font.
    static std::uint32_t advance(const gfxx::FontDesc& desc, char32_t c);
};

}  // namespace plat::fake
