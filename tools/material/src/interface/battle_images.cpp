/*
 * Draws the battle pictures from text and simple shapes. The two result pictures share one layout
 * helper and differ in words and colours. The divider is built in layers, where later steps cover
 * earlier ones.
 */
#include "interface/battle_images.h"

#include <cmath>

#include "image/paint.h"
#include "text/text_painter.h"

namespace material {

namespace {

Image resultPicture(const char* word, const char* subtitle, Color top, Color bottom, Color glowColor)
{
    // Starts fully transparent, so only the lettering and its glow show.
    Image img(512, 256);
    drawText(img, word, {256, 40},
             {.height = 150.0f, .top = top, .bottom = bottom, .outline = 5.0f, .outlineColor = rgb(0x181018),
              .glow = 10.0f, .glowColor = withAlpha(glowColor, 0.85f)},
             Align::CENTRE);
    drawText(img, subtitle, {256, 200},
             {.height = 34.0f, .top = rgb(0xFFFFFF), .bottom = rgb(0xE0E0E0), .outline = 2.0f,
              .outlineColor = rgb(0x181018)},
             Align::CENTRE);
    return img;
}

}  // namespace

Image winPicture() { return resultPicture("WIN", "勝利", rgb(0xFFF4B0), rgb(0xE89818), rgb(0xFF8020)); }

Image losePicture() { return resultPicture("LOSE", "敗北", rgb(0xC8D8FF), rgb(0x4060B0), rgb(0x3040A0)); }

Image dividerBar()
{
    Image img(800, 32);
    paintAll(img, [](Vec2 p) {
        // 0 on the middle line and close to 1 at the top and bottom rows.
        const float d = std::abs(p.y - 16.0f) / 16.0f;
        Color c = mix(rgb(0x303848), rgb(0x0C0E14), d);
        // Pixel centres lie at half units, so this picks rows 0, 1, 30 and 31; the next test picks
        // rows 15 and 16, either side of the split.
        if (p.y < 2.0f || p.y > 30.0f) c = rgb(0xD8B050);
        if (std::abs(p.y - 16.0f) < 1.0f) c = rgb(0xFFFFFF);
        return c;
    });
    // A hexagon centred on x = 400, painted before the lettering that sits on it.
    fill(img, polygon({{350, 16}, {372, 2}, {428, 2}, {450, 16}, {428, 30}, {372, 30}}), rgb(0x8A1020));
    drawText(img, "VS", {400, 3},
             {.height = 26.0f, .top = rgb(0xFFFFFF), .bottom = rgb(0xFFD060), .outline = 1.5f, .outlineColor = rgb(0x300008)},
             Align::CENTRE);
    drawText(img, "1P", {12, 1}, {.height = 14.0f, .top = rgb(0xFFD060), .bottom = rgb(0xFFD060)});
    drawText(img, "2P", {12, 17}, {.height = 14.0f, .top = rgb(0x80C0FF), .bottom = rgb(0x80C0FF)});
    return img;
}

}  // namespace material
