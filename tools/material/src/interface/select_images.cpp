/*
 * Produces the pictures of the character select: background, fighter cards, portraits, faces and
 * stage thumbnails. Fighter pictures share one path: lookAt places a camera, fighterPiece supplies
 * the posed mesh, renderPieces turns it into an image, and that is returned or composed over a
 * painted backdrop. The stage thumbnail drives the Rasterizer itself, with the stage's own fog.
 * Captions and borders are painted last so that the rendered content cannot cover them.
 */
#include "interface/select_images.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "character/humanoid.h"
#include "core/random.h"
#include "image/paint.h"
#include "interface/fighter_render.h"
#include "render/rasterizer.h"
#include "stage/stage_set.h"
#include "text/text_painter.h"

namespace material {

namespace {

// A camera looking at height `y` of a fighter from `distance`, turned `yaw`
// degrees from straight in front (positive: from her left).
Camera lookAt(float y, float distance, float yaw, float fovDegrees, float aspect)
{
    // With yaw 0 the eye is on the -z side, which the figures face. It is raised by 0.06 of the
    // distance, so at distance 4 it looks down from 0.24 above the target.
    Camera c;
    const float a = radians(yaw);
    c.target = {0, y, 0};
    c.eye = {std::sin(a) * distance, y + distance * 0.06f, -std::cos(a) * distance};
    c.fovY = radians(fovDegrees);
    c.aspect = aspect;
    return c;
}

std::vector<DrawPiece> withCompanion(FighterCache& fighter, int mesh, float frame)
{
    // The fighter is posed from `mesh` and `frame`, while the companion depends on the design and
    // the same frame, so both are shown at one moment of the animation.
    std::vector<DrawPiece> pieces{fighterPiece(fighter, 0, mesh, frame)};
    for (DrawPiece& p : companionPieces(fighter.design(), frame)) pieces.push_back(std::move(p));
    return pieces;
}

}  // namespace

Image selectBackground()
{
    Image img(1024, 1024, {0, 0, 0, 1});
    // A fixed seed keeps the star scatter the same from run to run. Any extra draw from the
    // generator shifts the stars after it.
    Random random(313u);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float t = fy / 600.0f;
            Color c = mix(rgb(0x14123A), rgb(0x4A1E5A), t);
            // Diagonal bands of light.
            const float band = std::sin((fx + fy * 0.6f) * 0.018f);
            c = mix(c, rgb(0x8A5AC8), 0.12f * smoothstep(0.7f, 1.0f, band));
            img.at(x, y) = c;
        }
    for (int i = 0; i < 140; ++i)
        addSpot(img, {random.range(0, 800), random.range(0, 600)}, random.range(0.6f, 1.8f), rgb(0xFFFFFF, random.range(0.3f, 0.9f)));
    // The radii are 120, 190, 260, 330 and 400, all around the same centre.
    for (int i = 0; i < 5; ++i)
        fill(img, ring({400, 330}, 120.0f + 70.0f * static_cast<float>(i), 1.2f), rgb(0xC8A0FF, 0.18f));
    drawText(img, "CHARACTER SELECT", {400, 12},
             {.height = 40.0f, .top = rgb(0xFFFFFF), .bottom = rgb(0xFFD890), .outline = 2.0f, .outlineColor = rgb(0x200830),
              .glow = 4.0f, .glowColor = rgb(0xC060FF, 0.7f)},
             Align::CENTRE);
    drawText(img, "キャラクター選択", {400, 60},
             {.height = 20.0f, .top = rgb(0xE8E0FF), .bottom = rgb(0xC8B8F0), .outline = 1.0f, .outlineColor = rgb(0x200830)},
             Align::CENTRE);
    return img;
}

Image characterCard(FighterCache& fighter, const FighterLook& look)
{
    Image img(128, 128, {0, 0, 0, 1});
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 80; ++x) {
            const float t = static_cast<float>(y) / 128.0f;
            img.at(x, y) = mix(mix(look.accent, rgb(0xFFFFFF), 0.6f), shade(look.main, 0.7f), t);
        }
    // Aiming from the bind pose's head height lets fighters of different heights be framed alike,
    // and the animation frame does not move the camera.
    const float head = fighter.figure().model.skeleton.bindWorld()[HEAD].translationPart().y;
    // The aspect has to match the 80 by 110 output or the bust would be distorted. Those 110 rows
    // end exactly where the name band begins.
    const Image bust = renderPieces({fighterPiece(fighter, 0, 0, 0.0f)}, lookAt(head - 0.05f, 4.0f, -20.0f, 13.0f, 80.0f / 110.0f),
                                    80, 110, 3, true);
    img.compose(bust, 0, 0);
    fill(img, box({40, 119}, {40, 9}), rgb(0x101018, 0.85f));
    const std::string upper = [&] {
        std::string s = look.name;
        // The cast to unsigned char matters: names may hold bytes above 127, and std::toupper is
        // undefined for negative values other than EOF.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        return s;
    }();
    drawText(img, upper, {40, 111}, {.height = 15.0f, .top = rgb(0xFFFFFF), .bottom = look.accent}, Align::CENTRE);
    // The inner box is 2 pixels smaller on each side, which leaves a 2 pixel border around the 80
    // by 128 card.
    fill(img, subtract(box({40, 64}, {40, 64}), box({40, 64}, {38, 62})), mix(look.main, rgb(0xFFFFFF), 0.3f));
    return img;
}

Image characterPortrait(FighterCache& fighter, const FighterLook& look)
{
    Image img(512, 1024);
    // A soft aura of the fighter's colour behind her.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 400; ++x) {
            // Different divisors for x and y make the glow an ellipse that follows the tall
            // region.
            const float dx = (static_cast<float>(x) - 200.0f) / 190.0f, dy = (static_cast<float>(y) - 300.0f) / 290.0f;
            // Fades to nothing before the region's border.
            const float k = std::fmax(0.0f, std::exp(-(dx * dx + dy * dy) * 2.2f) - 0.03f);
            img.at(x, y) = withAlpha(mix(look.main, look.accent, 0.3f), 0.55f * k);
        }
    const Image figure = renderPieces(withCompanion(fighter, 0, 15.0f), lookAt(0.8f, 7.0f, 32.0f, 14.0f, 400.0f / 600.0f),
                                      400, 600, 2, true);
    img.compose(figure, 0, 0);
    return img;
}

Image fighterFace(FighterCache& fighter)
{
    const float head = fighter.figure().model.skeleton.bindWorld()[HEAD].translationPart().y;
    // A 7.5 degree view from distance 4 covers about 0.52 units of height, against about 0.91 for
    // the card's 13 degrees, so the head fills much more of the picture.
    return renderPieces({fighterPiece(fighter, 0, 0, 0.0f)}, lookAt(head + 0.02f, 4.0f, -18.0f, 7.5f, 1.0f), 160, 160, 3,
                        true);
}

Image stageThumbnail(int stage)
{
    const StageView view = stageView(stage);
    const int scale = 3;
    // Drawn at three times the final size, 192 by 384, and averaged down below to smooth the
    // edges.
    Rasterizer r(64 * scale, 128 * scale, view.fog);
    Camera c;
    c.eye = {30.0f, 4.6f, 60.0f};
    c.target = {10.0f, 6.0f, 40.0f};
    c.fovY = 0.9308422f;
    c.aspect = 0.5f;
    c.nearZ = 2.0f;
    DrawOptions options;
    options.lit = true;
    options.lightDirection = {0, 1, 1};
    options.cullBackFaces = true;
    options.fogColor = view.fog;
    options.fogStart = view.fogStart;
    options.fogEnd = view.fogEnd;
    for (const StageView::Piece& piece : view.pieces) {
        std::vector<Vec3> positions;
        // One position per mesh vertex, in the same order, because the faces refer to them by
        // index. The stage's vertical offset is applied here, so the camera is given in shifted
        // coordinates.
        for (const Vertex& v : piece.model.mesh.vertices) positions.push_back(v.position + Vec3{0, view.offsetY, 0});
        std::vector<const Image*> textures;
        // Only pointers are collected; they stay valid because `view` lives until the function
        // returns.
        for (const Image& t : piece.textures) textures.push_back(&t);
        r.draw(piece.model.mesh, positions, textures, c, options);
    }
    Image img = downsample(r.image(), scale);
    // Indexed by stage number, so the order must follow the stage numbering and `stage` must lie
    // below STAGE_COUNT. If STAGE_COUNT grew without a new name here, the extra entry would be a
    // null pointer.
    static const std::array<const char*, STAGE_COUNT> names = {"図書館", "夏の草原", "紅葉の丘", "雪原"};
    fill(img, box({32, 118}, {32, 10}), rgb(0x101018, 0.7f));
    drawText(img, names[static_cast<std::size_t>(stage)], {32, 110}, {.height = 13.0f}, Align::CENTRE);
    fill(img, subtract(box({32, 64}, {32, 64}), box({32, 64}, {31, 63})), rgb(0xFFFFFF));
    return img;
}

}  // namespace material
