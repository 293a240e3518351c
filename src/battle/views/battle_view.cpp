/*
 * Frames the drawing of a battle view. After the caller has begun the scene, beginWholeView or
 * beginHalfView sets up the camera and clears, drawWorld draws into that view, and presentFrame
 * closes the frame once after the last view.
 */
#include "battle/views/battle_view.h"

#include "app/root.h"
#include "battle/stages/stage.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/graphics_device.h"
#include "platform/gfx/device_constants.h"
#include "platform/gfx/render_states.h"

namespace {

struct WindowSize {
    std::uint32_t width;
    std::uint32_t height;
};

WindowSize windowSize()
{
    const root* app = theRoot();
    if (app == nullptr) return {DEFAULT_WINDOW_WIDTH, DEFAULT_WINDOW_HEIGHT};
    return {static_cast<std::uint32_t>(app->width), static_cast<std::uint32_t>(app->height)};
}

void clearView(GraphicsDevice& graphics)
{
    // No rectangles are given, which in Direct3D means the whole current viewport, so both callers
    // set their viewport first. Depth is reset to 1.0, the far end.
    graphics.clear(0, nullptr, plat::gfx::D3DCLEAR_TARGET | plat::gfx::D3DCLEAR_ZBUFFER, VIEW_CLEAR_COLOUR, 1.0f, 0);
}

}  // namespace

void beginWholeView(GraphicsDevice& graphics, Camera& camera)
{
    const WindowSize window = windowSize();
    camera.setViewport(0, 0, window.width, window.height, 0.0f, 1.0f);
    camera.setProjection(WHOLE_VIEW_FOV, static_cast<float>(window.width) / static_cast<float>(window.height),
                         VIEW_NEAR, VIEW_FAR);
    clearView(graphics);
}

void beginHalfView(GraphicsDevice& graphics, Camera& camera, int half)
{
    const WindowSize window = windowSize();
    const float halfHeight = static_cast<float>(window.height) * 0.5f;
    const auto rows = static_cast<std::uint32_t>(halfHeight);
    // In an 800 by 600 window rows is 300, so the lower half starts at row 300 and the aspect
    // ratio is 800 / 300, about 2.67.
    camera.setViewport(0, half == 0 ? 0 : rows, window.width, rows, 0.0f, 1.0f);
    camera.setProjection(HALF_VIEW_FOV, static_cast<float>(window.width) / halfHeight, VIEW_NEAR, VIEW_FAR);
    clearView(graphics);
}

void drawWorld(GraphicsDevice& graphics, Stage& stage, DrawList& drawables, bool still)
{
    graphics.setRenderState(plat::gfx::D3DRS_CULLMODE, plat::gfx::D3DCULL_CCW);
    stage.draw();
    // Fighters, bullets, effects and items are seen from both sides.
    graphics.setRenderState(plat::gfx::D3DRS_CULLMODE, plat::gfx::D3DCULL_NONE);
    if (still)
        drawables.drawAllStill();
    else
        drawables.drawAll();
    // Render states persist, so culling is put back for whatever is drawn next.
    graphics.setRenderState(plat::gfx::D3DRS_CULLMODE, plat::gfx::D3DCULL_CCW);
}

void presentFrame(GraphicsDevice& graphics)
{
    // The scene has to be ended before it is presented.
    graphics.endScene();
    graphics.present(nullptr, nullptr, nullptr, nullptr);
}
