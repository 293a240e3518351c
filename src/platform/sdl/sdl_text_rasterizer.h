#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <utility>

#include "platform/gfxx/text_rasterizer.h"

namespace plat::sdl {

// Glyphs from IPAGothic, which stands in for every face the game asks for:
// sized so its cell is the asked height, and stretched sideways through
// the horizontal resolution until a half-width character is the asked
// width, anti-aliased.
class SdlTextRasterizer final : public gfxx::TextRasterizer {
public:
    SdlTextRasterizer() = default;
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    bool available(const gfxx::FontDesc& desc) override;
    bool rasterize(const gfxx::FontDesc& desc, std::string_view utf8, gfxx::TextImage& image) override;

    static const char* facePath();

private:
    bool start();
    TTF_Font* fontFor(const gfxx::FontDesc& desc);

    bool started_ = false;
    // By cell height and half-width advance.
    std::map<std::pair<std::uint32_t, std::uint32_t>, TTF_Font*> fonts_;
};

}  // namespace plat::sdl
