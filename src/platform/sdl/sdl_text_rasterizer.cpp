/*
 * Renders text through SDL_ttf into 8-bit coverage images. rasterize() asks fontFor() for a font
 * sized to the description; fontFor() starts SDL_ttf on first use, opens the face, fits its
 * height, then its width, and caches the result. The fonts stay open until the destructor closes
 * them, which must come before TTF_Quit.
 */
#include "platform/sdl/sdl_text_rasterizer.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/gfxx/font.h"

namespace plat::sdl {

namespace {

constexpr unsigned BASE_DPI = 72;

// The point size at 72 dpi whose cell (ascent plus descent) comes nearest
// the asked height.
int pointSizeForCell(TTF_Font* font, int cell)
{
    int size = cell;
    // Rounding can make sizes swing around the target, so the loop stops after four tries. If size
    // 16 measures 20 for a cell of 16, the next size is 16 * 16 / 20 = 12.8, rounded to 13.
    for (int attempt = 0; attempt < 4; ++attempt) {
        TTF_SetFontSizeDPI(font, size, BASE_DPI, BASE_DPI);
        const int height = TTF_FontHeight(font);
        if (height == cell || height <= 0) break;
        const int next = std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * cell / height)));
        if (next == size) break;
        size = next;
    }
    return size;
}

}  // namespace

SdlTextRasterizer::~SdlTextRasterizer()
{
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

const char* SdlTextRasterizer::facePath() { return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"; }

bool SdlTextRasterizer::start()
{
    if (!started_) started_ = TTF_Init() == 0;
    return started_;
}

bool SdlTextRasterizer::available(const gfxx::FontDesc& desc) { return fontFor(desc) != nullptr; }

TTF_Font* SdlTextRasterizer::fontFor(const gfxx::FontDesc& desc)
{
    // A negative height counts by its magnitude, so 16 and -16 share one cached font.
    const auto cell = static_cast<std::uint32_t>(std::abs(desc.height));
    const auto key = std::make_pair(cell, desc.width);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (cell == 0 || !start()) return nullptr;
    TTF_Font* font = TTF_OpenFont(facePath(), static_cast<int>(cell));
    // Only a font that opened is cached, so a failed open is tried again on the next call.
    if (font == nullptr) return nullptr;
    const int size = pointSizeForCell(font, static_cast<int>(cell));
    if (desc.width != 0) {
        int advance = 0;
        if (TTF_GlyphMetrics32(font, U'0', nullptr, nullptr, nullptr, nullptr, &advance) == 0 && advance > 0) {
            // Only the horizontal resolution changes, leaving the vertical one alone: a zero 8
            // pixels wide with 6 asked gives 72 * 6 / 8 = 54 dpi.
            const auto hdpi = static_cast<unsigned>(std::lround(static_cast<double>(BASE_DPI) * desc.width / advance));
            TTF_SetFontSizeDPI(font, size, hdpi, BASE_DPI);
        }
    }
    fonts_[key] = font;
    return font;
}

bool SdlTextRasterizer::rasterize(const gfxx::FontDesc& desc, std::string_view utf8, gfxx::TextImage& image)
{
    TTF_Font* font = fontFor(desc);
    if (font == nullptr || utf8.empty()) return false;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) return false;

    image.width = static_cast<std::uint32_t>(argb->w);
    // The image keeps the asked height: extra rendered rows are cut, missing ones stay zero from
    // the assign.
    image.height = static_cast<std::uint32_t>(std::abs(desc.height));
    image.coverage.assign(std::size_t{image.width} * image.height, 0);
    const auto rows = std::min(image.height, static_cast<std::uint32_t>(argb->h));
    SDL_LockSurface(argb);
    for (std::uint32_t y = 0; y < rows; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + std::size_t{y} * static_cast<std::size_t>(argb->pitch));
        // White text leaves the glyph shape in the alpha, the top 8 bits of ARGB8888.
        for (std::uint32_t x = 0; x < image.width; ++x)
            image.coverage[std::size_t{y} * image.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image.width > 0;
}

}  // namespace plat::sdl
