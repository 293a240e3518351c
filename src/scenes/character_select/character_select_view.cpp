/*
 * Turns the character choices into moving carousels and draws the parts of the selection screen
 * that both forms share. updateCarousels steps each angle toward its player's choice and stores
 * the item places in itemPositions, which beginDraw reads, so it runs before the draw. A picture
 * is opened by beginDraw and closed by endDraw; panels, thumbnails and texts go between them, and
 * their call order decides what gets darkened.
 */
#include "scenes/character_select/character_select_scene.h"

#include "app/root.h"
#include "media/graphics/board.h"
#include "media/graphics/camera.h"
#include "media/graphics/font.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/image_sprite.h"
#include "media/util/angle_functions.h"
#include "platform/gfx/device_constants.h"

namespace {

// Index of the first character picture in regions: character 2 shows regions[7].
constexpr int PICTURE_IMAGES = 5;
constexpr float CAROUSEL_RADIUS = 0.4f;
constexpr float CAROUSEL_HEIGHT = -0.55f;
constexpr float ONE_DEGREE_FOV = 0.017453292f;

}  // namespace

void CharacterSelectScene::updateCarousels()
{
    for (int p = 0; p < 2; ++p)
        if (pictureBoards[p] != nullptr) pictureBoards[p]->setRegion(regions[PICTURE_IMAGES + character[p]]);

    for (int p = 0; p < 2; ++p) {
        const double side = p == 0 ? static_cast<double>(0.6f) : -static_cast<double>(0.6f);
        // Targets are 0, 90, 180 or 270. The exact comparison below works because an angle
        // starting on an even whole number stays on one, so it meets its target: 0 to 90 takes 45
        // steps, which is 12 frames.
        const float target = static_cast<float>(character[p] * 90);
        for (int k = 0; k < 4; ++k) {
            // One 2-degree step before each item: up to 8 degrees a frame.
            if (carouselAngle[p] != target) {
                // The wraps keep the angle within 0 to 358, so a target of 0 can be met from both
                // sides: 358 + 2 becomes 0, and 0 - 2 becomes 358.
                if (turnDirection[p] == 0) {
                    carouselAngle[p] += 2.0f;
                    if (carouselAngle[p] >= 360.0f) carouselAngle[p] = 0.0f;
                } else {
                    carouselAngle[p] -= 2.0f;
                    if (carouselAngle[p] < 0.0f) carouselAngle[p] = 358.0f;
                }
            }
            // At rest the chosen character's item sits at angle 0. While turning, each item sees
            // the angle after its own step: going up from 0, the items land at -2, 86, 174 and
            // 262.
            const double angle = k * 90.0 - static_cast<double>(carouselAngle[p]);
            double u = 0.0, v = 0.0;
            polarOffset(0.5, side, angle, CAROUSEL_RADIUS, &u, &v);
            // The circle lies flat: v gives the first coordinate and u the third, at a fixed
            // height.
            itemPositions[p][k][0] = static_cast<float>(v);
            itemPositions[p][k][1] = CAROUSEL_HEIGHT;
            itemPositions[p][k][2] = static_cast<float>(u);
        }
    }
}

void CharacterSelectScene::beginDraw()
{
    const root* app = theRoot();
    const std::uint32_t width = app != nullptr ? static_cast<std::uint32_t>(app->width) : 800;
    const std::uint32_t height = app != nullptr ? static_cast<std::uint32_t>(app->height) : 600;
    device->beginScene();
    if (camera != nullptr) {
        camera->setViewport(0, 0, width, height, 0.0f, 1.0f);
        camera->setProjection(ONE_DEGREE_FOV, static_cast<float>(width) / static_cast<float>(height), 2.0f, 1536.0f);
    }
    device->clear(0, nullptr, plat::gfx::D3DCLEAR_TARGET | plat::gfx::D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);

    if (backgroundBoard != nullptr) backgroundBoard->draw();
    if (pictureBoards[1] != nullptr) pictureBoards[1]->draw();
    if (pictureBoards[0] != nullptr) pictureBoards[0]->draw();
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < 4; ++k) {
            // Four boards serve both carousels, so each must be moved right before its draw; the
            // second pass overwrites the first one's positions.
            Board* board = carouselBoards[k];
            if (board == nullptr) continue;
            board->setPosition(itemPositions[p][k][0], itemPositions[p][k][1], itemPositions[p][k][2]);
            board->draw();
        }
}

void CharacterSelectScene::endDraw()
{
    device->endScene();
    device->present(nullptr, nullptr, nullptr, nullptr);
}

void CharacterSelectScene::drawPanel(std::uint8_t alpha, float x, float y, float scaleX, float scaleY)
{
    if (panelSprite == nullptr) return;
    // One sprite serves all panels, so colour, place and scale are set again on each call.
    panelSprite->setColour(alpha, 0, 0, 0);
    panelSprite->setPosition(x, y);
    panelSprite->setScale(scaleX, scaleY);
    panelSprite->draw();
}

void CharacterSelectScene::drawStageThumbnails()
{
    for (int s = 0; s < 4; ++s) {
        if (stageSprites[s] == nullptr) continue;
        stageSprites[s]->setColour(s == stage ? 255 : 128, 255, 255, 255);
        stageSprites[s]->draw();
    }
}

void CharacterSelectScene::drawCaption()
{
    // The text is set at each draw so that the caption follows the current choice; music must stay
    // within 0 to 3.
    if (captionFont != nullptr) captionFont->setText(musicCaptions[music]);
    drawOutlinedText(captionSprites);
}

void CharacterSelectScene::drawThemeStep()
{
    // The panel comes after the thumbnails to darken them, and before the caption to leave it
    // bright.
    drawStageThumbnails();
    drawScreenPanel(128);
    drawCaption();
}

void CharacterSelectScene::drawFinalStep()
{
    drawStageThumbnails();
    drawCaption();
    // Here the caption lies under the panel too, so only the loading text stays bright.
    drawScreenPanel(160);
    drawOutlinedText(loadingSprites);
}
