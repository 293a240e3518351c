/*
 * Paints three HUD pictures from a fighter's colours and texts: the name plate, the frame for a
 * selected spell card, and the cards themselves. Each function starts with a transparent image and
 * works from back to front, so the order of the steps decides what stays visible. Two of them also
 * erase a rectangle partway through by writing clear pixels directly, because painting over a
 * pixel cannot remove what is there.
 */
#include "interface/hud_images.h"

#include <algorithm>
#include <cmath>

#include "image/paint.h"
#include "text/text_painter.h"

namespace material {

Image namePlate(const FighterLook& look, const Image& face)
{
    Image img(466, 207);
    const Color trim = mix(look.accent, rgb(0xFFFFFF), 0.15f);
    // A dark band behind the name and the bar.
    fill(img, box({300, 114}, {160, 46}, 10.0f), [&](Vec2 p) {
        // Goes from 0 at the band's top, 114 - 46 = 68, to 1 at its bottom, 92 pixels lower.
        const float t = clamp01((p.y - 68.0f) / 92.0f);
        return withAlpha(mix(shade(look.main, 0.45f), rgb(0x101018), t), 0.78f);
    });
    fill(img, subtract(box({300, 114}, {160, 46}, 10.0f), box({300, 114}, {157, 43}, 8.0f)), trim);
    // The window for the life bar: clear, with a thin frame.
    const Vec2 c{LIFE_WINDOW_X + LIFE_WINDOW_W * 0.5f, LIFE_WINDOW_Y + LIFE_WINDOW_H * 0.5f};
    const Vec2 half{LIFE_WINDOW_W * 0.5f, LIFE_WINDOW_H * 0.5f};
    fill(img, subtract(box(c, half + Vec2{3, 3}, 2.0f), box(c, half)), trim);
    for (int y = LIFE_WINDOW_Y; y < LIFE_WINDOW_Y + LIFE_WINDOW_H; ++y)
        for (int x = LIFE_WINDOW_X; x < LIFE_WINDOW_X + LIFE_WINDOW_W; ++x) img.at(x, y) = {0, 0, 0, 0};
    drawText(img, "LIFE", {LIFE_WINDOW_X - 8.0f, LIFE_WINDOW_Y - 1.0f}, {.height = 16.0f, .top = trim, .bottom = trim},
             Align::RIGHT);
    drawText(img, look.name, {196, 62},
             {.height = 40.0f, .top = rgb(0xFFFFFF), .bottom = mix(look.accent, rgb(0xFFFFFF), 0.4f), .outline = 2.0f,
              .outlineColor = shade(look.main, 0.5f), .glow = 3.0f, .glowColor = withAlpha(look.main, 0.8f)});
    drawText(img, look.title, {200, 134},
             {.height = 18.0f, .top = rgb(0xF0F0F0), .bottom = rgb(0xD0D0D0), .outline = 1.0f, .outlineColor = rgb(0x101018)});
    // The medallion: the face in a ring of the fighter's colour.
    const Vec2 centre{96, 112};
    const float radius = 80.0f;
    // Each smaller disc covers the middle of the one before, leaving two rings 3 pixels wide
    // around the face.
    fill(img, circle(centre, radius + 6.0f), trim);
    fill(img, circle(centre, radius + 3.0f), shade(look.main, 0.8f));
    fill(img, circle(centre, radius), [&](Vec2 p) {
        const Color back = mix(mix(look.accent, rgb(0xFFFFFF), 0.5f), look.main, clamp01((p.y - 40.0f) / 150.0f));
        // Maps the square around the disc onto the whole face picture, whatever its size: x = 16
        // samples the left edge and x = 96 the middle.
        const float u = (p.x - (centre.x - radius)) / (2.0f * radius) * static_cast<float>(face.width());
        const float v = (p.y - (centre.y - radius)) / (2.0f * radius) * static_cast<float>(face.height());
        const Color f = face.sample(u, v);
        // The face's alpha serves only as the mixing weight. Setting it to 1 in the colour keeps
        // see-through parts of the face from thinning the disc.
        return mix(back, withAlpha(f, 1.0f), f.a);
    });
    return img;
}

Image spellOverlay(const FighterLook& look)
{
    Image img(256, 48);
    const Color edge = mix(look.accent, rgb(0xFFFFFF), 0.5f);
    const Shape frame = subtract(box({128, 23.5f}, {127, 18.5f}, 4.0f), box({128, 23.5f}, {123, 15.0f}, 2.0f));
    glow(img, frame, withAlpha(look.main, 0.5f), 2.0f);
    // The glow was laid on transparency; give it alpha where it shows.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Color& c = img.at(x, y);
            // Adding light leaves alpha at 0, so it is taken from the brightest channel; a channel
            // at 0.5 gives alpha 0.4.
            c.a = std::max(c.a, std::max({c.r, c.g, c.b}) * 0.8f);
        }
    // Only the frame and its outer glow: the card inside stays clear.
    for (int y = 9; y < 39; ++y)
        for (int x = 6; x < 250; ++x) img.at(x, y) = {0, 0, 0, 0};
    // Filled after the clearing, so the frame's inner edge is whole again and its solid colour
    // lies over the glow.
    fill(img, frame, edge);
    for (float x : {4.0f, 252.0f})
        for (float y : {5.0f, 42.0f}) fill(img, polygon({{x, y - 5}, {x + 5, y}, {x, y + 5}, {x - 5, y}}), rgb(0xFFFFFF));
    return img;
}

// `card` counts from 0 and must be a valid index into look.cards; it is not checked here.
Image spellCard(const FighterLook& look, int card)
{
    Image img(256, 33);
    fill(img, box({128, 16.5f}, {127.5f, 16.0f}, 3.0f), [&](Vec2 p) {
        const float t = clamp01(p.x / 256.0f);
        return withAlpha(mix(shade(look.main, 0.7f), rgb(0x181820), t), 0.9f);
    });
    fill(img, subtract(box({128, 16.5f}, {127.5f, 16.0f}, 3.0f), box({128, 16.5f}, {126.0f, 14.5f}, 2.0f)),
         mix(look.accent, rgb(0xFFFFFF), 0.3f));
    // A mark on the left: a ring holding one dot per card number.
    const Vec2 mark{16, 16.5f};
    fill(img, ring(mark, 9.5f, 1.5f), look.accent);
    for (int dot = 0; dot <= card; ++dot) {
        // A single dot sits in the centre; more are spread evenly round it, so card 2 shows three
        // dots 120 degrees apart.
        const Vec2 at = card == 0 ? mark : polar(mark, 360.0f * static_cast<float>(dot) / static_cast<float>(card + 1), 4.0f);
        fill(img, circle(at, 2.4f), look.accent);
    }
    const std::string& name = look.cards[static_cast<std::size_t>(card)];
    // Shrinks a long name to fit 218 pixels: one 436 wide at height 20 is drawn at height 10.
    // Short names stay at 20, and the lower limit of 1 avoids dividing by zero when the width is
    // 0.
    const float height = std::min(20.0f, 20.0f * 218.0f / std::max(1.0f, textWidth(name, 20.0f)));
    drawText(img, name, {32, 16.5f - height * 0.55f},
             {.height = height, .outline = 1.0f, .outlineColor = rgb(0x101018)});
    return img;
}

}  // namespace material
