/*
 * Wraps a platform font built from a description and draws a borrowed string with it. The
 * constructor runs create, setText then supplies the string, and drawLine measures that string and
 * hands over to drawText. Given a device, create first releases what was there, the text pointer
 * included, so setText has to follow it.
 */
#include "media/graphics/font.h"

#include <cstring>

#include "platform/gfxx/api.h"
#include "platform/win/gdi_constants.h"

Font::Font(plat::gfx::Device* target, const char* faceName, std::uint32_t width, std::int32_t height,
           std::uint32_t weight, std::int32_t italic, std::uint32_t mipLevels, std::uint8_t charSet,
           std::uint8_t outputPrecision, std::uint8_t quality, std::uint8_t pitchAndFamily)
{
    clear();
    create(target, faceName, width, height, weight, italic, mipLevels, charSet, outputPrecision, quality,
           pitchAndFamily);
}

int Font::create(plat::gfx::Device* target, const char* faceName, std::uint32_t width, std::int32_t height,
                 std::uint32_t weight, std::int32_t italic, std::uint32_t mipLevels, std::uint8_t charSet,
                 std::uint8_t outputPrecision, std::uint8_t quality, std::uint8_t pitchAndFamily)
{
    // A null device is refused before release, so an existing font and its text survive the call.
    if (target == nullptr) return -1;
    release();
    plat::gfxx::FontDesc& d = description;
    d.height = height;
    d.width = width;
    d.weight = weight;
    d.mipLevels = mipLevels;
    d.italic = italic;
    d.charSet = charSet;
    d.outputPrecision = outputPrecision;
    d.quality = quality;
    d.pitchAndFamily = pitchAndFamily;
    // At most 31 characters and the terminator.
    const std::size_t length = faceName != nullptr ? strnlen(faceName, sizeof d.faceName - 1) : 0;
    // A 40-byte name gives length 31 and the terminator lands at index 31; a null name gives
    // length 0 and an empty face name.
    if (length > 0) std::memcpy(d.faceName, faceName, length);
    d.faceName[length] = '\0';
    device = target;
    return plat::gfxx::createFontIndirect(device, &description, &font) == plat::gfx::D3D_OK ? 0 : -2;
}

int Font::setText(const char* newText)
{
    if (newText == nullptr) return -1;
    text = newText;
    return 0;
}

int Font::drawText(plat::gfxx::Sprite* target, std::int32_t count, const plat::win::Rect* rect, std::uint32_t format,
                   plat::gfx::Color colour)
{
    // Without a platform font nothing is drawn, and the result is still 0.
    if (font != nullptr) font->drawText(target, text, count, rect, format, colour);
    return 0;
}

int Font::drawLine(plat::gfxx::Sprite* target, plat::gfx::Color colour)
{
    if (text == nullptr) return 0;
    return drawText(target, static_cast<std::int32_t>(std::strlen(text)), nullptr, plat::win::DT_SINGLELINE, colour);
}

void Font::release()
{
    // clear nulls the pointer, so a second release, such as the destructor's, does not release the
    // platform font twice.
    if (font != nullptr) font->release();
    clear();
}

void Font::clear()
{
    device = nullptr;
    description = plat::gfxx::FontDesc{};
    font = nullptr;
    text = nullptr;
}
