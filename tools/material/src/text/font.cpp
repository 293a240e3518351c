/*
 * Loads one font file with stb_truetype and turns UTF-8 text into a coverage mask. The font is
 * read once, on the first request, and then shared by later callers. Rendering decodes the text to
 * code points, sums their advances to size the mask, then walks the same advances again to place
 * each glyph. Both walks must add advance and kerning alike, or the text no longer fits the width
 * measured for it.
 */
#include "text/font.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

namespace material {

struct Font::Face {
    // Points into the font bytes instead of copying them, so data_ must stay alive and unchanged
    // as long as this is used.
    stbtt_fontinfo info;
};

const Font* Font::gothic()
{
    static const std::unique_ptr<Font> shared = []() -> std::unique_ptr<Font> {
        std::ifstream in(PATH, std::ios::binary);
        if (!in) return nullptr;
        std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The constructor is private, so std::make_unique could not call it.
        return std::unique_ptr<Font>(new Font(std::move(data)));
    }();
    // Null also covers a file that was read but not accepted as a font. render() uses face_
    // without checking it, so this test is what protects it.
    return shared != nullptr && shared->face_ != nullptr ? shared.get() : nullptr;
}

Font::Font(std::vector<unsigned char> data) : data_(std::move(data))
{
    auto* face = new Face{};
    if (stbtt_InitFont(&face->info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)) != 0)
        face_ = face;
    else
        delete face;
}

Font::~Font() { delete face_; }

Mask Font::render(std::string_view utf8, float pixelHeight, int margin) const
{
    const std::vector<char32_t> codes = decodeUtf8(utf8);
    const float scale = stbtt_ScaleForPixelHeight(&face_->info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);

    float width = 0.0f;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(codes[i]), &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        if (i + 1 < codes.size())
            width += static_cast<float>(stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(codes[i]),
                                                                     static_cast<int>(codes[i + 1]))) *
                     scale;
    }
    Mask mask;
    // The extra 2 leaves one spare column on each side for antialiased edges; the pen starts at
    // margin + 1 to match.
    mask.width = static_cast<int>(std::ceil(width)) + 2 * margin + 2;
    // Descent is negative below the baseline, so subtracting it adds to the height.
    mask.height = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * scale)) + 2 * margin;
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.0f);

    const float baseline = static_cast<float>(margin) + static_cast<float>(ascent) * scale;
    float penX = static_cast<float>(margin) + 1.0f;
    std::vector<unsigned char> glyph;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = static_cast<int>(codes[i]);
        // The glyph is rasterised at the pen's fractional position and placed at the whole one: a
        // pen at 10.3 gives a shift of 0.3 and column 10 + x0.
        const float shiftX = penX - std::floor(penX);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&face_->info, code, scale, scale, shiftX, 0.0f, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box: nothing is drawn, but the pen still advances below.
        if (gw > 0 && gh > 0) {
            glyph.assign(static_cast<std::size_t>(gw) * gh, 0);
            stbtt_MakeCodepointBitmapSubpixel(&face_->info, glyph.data(), gw, gh, gw, scale, scale, shiftX, 0.0f,
                                              code);
            const int ox = static_cast<int>(std::floor(penX)) + x0;
            const int oy = static_cast<int>(std::lround(baseline)) + y0;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) {
                    const int mx = ox + x, my = oy + y;
                    if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
                    float& cell = mask.coverage[static_cast<std::size_t>(my) * mask.width + mx];
                    // Neighbouring glyphs can share a pixel, so coverage adds up and stops at 1:
                    // 0.7 plus 0.5 gives 1.
                    cell = std::fmin(1.0f, cell + static_cast<float>(glyph[static_cast<std::size_t>(y) * gw + x]) / 255.0f);
                }
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, code, &advance, &bearing);
        penX += static_cast<float>(advance) * scale;
        if (i + 1 < codes.size())
            penX += static_cast<float>(
                        stbtt_GetCodepointKernAdvance(&face_->info, code, static_cast<int>(codes[i + 1]))) *
                    scale;
    }
    return mask;
}

std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (byte < 0x80) {
            code = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            code = byte & 0x1F;
            extra = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            code = byte & 0x0F;
            extra = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            code = byte & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte or an impossible lead byte is dropped alone, and decoding
            // resumes at the next byte.
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text ends the decoding.
        if (i + static_cast<std::size_t>(extra) >= text.size()) break;
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
            code = (code << 6) | (next & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (valid) out.push_back(code);
    }
    return out;
}

}  // namespace material
