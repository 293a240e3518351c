/*
 * Fixes face, height, quality and pitch so that callers choose only the width; the caller must
 * delete the returned font.
 */
#include "media/graphics/game_font.h"

#include "media/graphics/font.h"

namespace {

constexpr const char* GAME_FACE = "ＭＳ ゴシック";
constexpr std::uint8_t ANTIALIASED_QUALITY = 4;
constexpr std::uint8_t VARIABLE_PITCH = 2;

}  // namespace

Font* createGameFont(plat::gfx::Device* device, std::uint32_t width)
{
    return new Font(device, GAME_FACE, width, 32, 0, 0, 0, 0, 0, ANTIALIASED_QUALITY, VARIABLE_PITCH);
}
