/*
 * Composes the title picture in one pass from back to front: sky, stars, magic circle, fighters,
 * lettering and menu panel. Each layer is blended onto the same 800 by 600 image, so moving a step
 * changes what covers what. The fighters are rendered one at a time into small transparent images
 * with a camera from facing, then composed at fixed places.
 */
#include "interface/title_image.h"

#include <cmath>

#include "character/fighter_look.h"
#include "core/random.h"
#include "effects/magic_circle.h"
#include "image/paint.h"
#include "interface/fighter_render.h"
#include "text/text_painter.h"

namespace material {

namespace {

Camera facing(float yaw)
{
    Camera c;
    const float a = radians(yaw);
    c.target = {0, 0.78f, 0};
    c.eye = {std::sin(a) * 7.0f, 1.1f, -std::cos(a) * 7.0f};
    c.fovY = radians(14.0f);
    // Must equal the proportions of the 200 by 300 image rendered with this camera.
    c.aspect = 200.0f / 300.0f;
    return c;
}

}  // namespace

Image titlePicture(const std::vector<std::shared_ptr<FighterCache>>& fighters)
{
    Image img(800, 600);
    paintAll(img, [](Vec2 p) {
        const float t = p.y / 600.0f;
        // Both halves meet in the same purple at t 0.55, row 330, so no seam shows.
        if (t < 0.55f) return mix(rgb(0x080828), rgb(0x3A1860), t / 0.55f);
        return mix(rgb(0x3A1860), rgb(0xD06080), (t - 0.55f) / 0.45f);
    });
    Random random(271u);
    for (int i = 0; i < 220; ++i) {
        const Vec2 at{random.range(0, 800), random.range(0, 360)};
        addSpot(img, at, random.range(0.5f, 1.6f), rgb(0xFFFFFF, random.range(0.3f, 1.0f)));
    }
    // The circle, faint, as light over the sky.
    const FighterLook first = fighterLook(0);
    CircleStyle style = first.circle;
    // The loops below read exactly 512 by 512 pixels, so the size is forced here. Offset by 144,
    // the circle is centred on column 400.
    style.side = 512;
    const Image circle = magicCircle(style);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const Color& c = circle.at(x, y);
            img.addLight(x + 144, y + 10, c, 0.35f);
        }
    // The four fighters, two at each side, turned toward the middle.
    const int xs[4] = {10, 150, 450, 590};
    const float yaw[4] = {-30.0f, -20.0f, 20.0f, 30.0f};
    // Places run from left to right: fighters 0 and 1 stand outside, 2 and 3 inside. `fighters`
    // must hold at least four non-null entries.
    const int order[4] = {0, 2, 3, 1};
    for (int k = 0; k < 4; ++k) {
        FighterCache& fighter = *fighters[static_cast<std::size_t>(order[k])];
        // Frames 0, 10, 20 and 30 keep the four from sharing one pose.
        std::vector<DrawPiece> pieces{fighterPiece(fighter, 0, 0, 10.0f * static_cast<float>(k))};
        for (DrawPiece& p : companionPieces(fighter.design(), 20.0f)) pieces.push_back(std::move(p));
        const Image figure = renderPieces(pieces, facing(yaw[k]), 200, 300, 2, true);
        // The inner two stand 20 pixels higher. Neighbours overlap by 60 columns, and the one
        // further right is drawn on top.
        img.compose(figure, xs[k], k == 1 || k == 2 ? 262 : 282);
    }
    drawText(img, "Quellbrandore", {400, 86},
             {.height = 92.0f, .top = rgb(0xFFFFFF), .bottom = rgb(0xFFC850), .outline = 3.0f, .outlineColor = rgb(0x2A0838),
              .glow = 9.0f, .glowColor = rgb(0xFF50B0, 0.8f)},
             Align::CENTRE);
    drawText(img, "～ 体験版 ～", {400, 196},
             {.height = 28.0f, .top = rgb(0xFFF0F8), .bottom = rgb(0xF0C8E0), .outline = 2.0f, .outlineColor = rgb(0x2A0838)},
             Align::CENTRE);
    // A calm panel under the menu the game writes at (320, 390) and (320, 440).
    fill(img, box({400, 432}, {110, 60}, 12.0f), rgb(0x0A0820, 0.5f));
    fill(img, subtract(box({400, 432}, {110, 60}, 12.0f), box({400, 432}, {108, 58}, 11.0f)), rgb(0xE8C060, 0.8f));
    return img;
}

}  // namespace material
