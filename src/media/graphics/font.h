/*
 * Keeps one platform font together with the device and description it was made from; create
 * replaces and release drops them as a unit, while the text is set separately.
 */
#pragma once

#include <cstdint>

#include "platform/gfx/device.h"
#include "platform/gfxx/font.h"

// A platform font and the text it draws, a string the caller owns and may
// change between frames.
class Font {
public:
    Font(plat::gfx::Device* target, const char* faceName, std::uint32_t width, std::int32_t height,
         std::uint32_t weight, std::int32_t italic, std::uint32_t mipLevels, std::uint8_t charSet,
         std::uint8_t outputPrecision, std::uint8_t quality, std::uint8_t pitchAndFamily);
    ~Font() { release(); }
    // A copy would release the same platform font a second time.
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // 0; -1 for a null device, which changes nothing; -2 when the platform reports failure.
    int create(plat::gfx::Device* target, const char* faceName, std::uint32_t width, std::int32_t height,
               std::uint32_t weight, std::int32_t italic, std::uint32_t mipLevels, std::uint8_t charSet,
               std::uint8_t outputPrecision, std::uint8_t quality, std::uint8_t pitchAndFamily);
    int setText(const char* newText);
    int drawText(plat::gfxx::Sprite* target, std::int32_t count, const plat::win::Rect* rect, std::uint32_t format,
                 plat::gfx::Color colour);
    int drawLine(plat::gfxx::Sprite* target, plat::gfx::Color colour);
    void release();
    void clear();

    plat::gfx::Device* device = nullptr;
    plat::gfxx::FontDesc description;
    plat::gfxx::Font* font = nullptr;
    // Only the pointer is kept, and it is null again after create or release until the next
    // setText.
    const char* text = nullptr;
};
