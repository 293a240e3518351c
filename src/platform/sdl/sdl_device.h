#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/gl_back_buffer.h"
#include "platform/sdl/gl_renderer.h"

namespace plat::sdl {

// The real device: a GL context on the window, drawing into a back buffer
// of the presentation parameters' size that present scales into the window.
class SdlDevice final : public gfx::Device {
public:
    // Null, with the reason on standard error, when the window cannot
    // draw with GL.
    static SdlDevice* create(const gfx::DeviceCreation& creation, SDL_Window* window);

    // The back buffer as it stands: RGBA bytes, rows from the top.
    std::vector<std::uint8_t> readBackBuffer() const;
    // Returns once GL has drawn everything handed over so far: what a
    // frame's drawing costs can be timed without reading the picture.
    void finishDrawing() const;
    // GL draws sent so far: the device's draws that went to GL together count once.
    std::uint64_t glDrawsSent() const { return renderer_->drawsSent(); }

protected:
    ~SdlDevice() override;
    void renderClear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z) override;
    void renderDraw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry) override;
    void renderPresent() override;
    void textureGone(const gfx::Texture& texture) override;

private:
    SdlDevice(const gfx::DeviceCreation& creation, SDL_Window* window, SDL_GLContext context);

    SDL_Window* window_;
    SDL_GLContext context_;
    std::unique_ptr<GlBackBuffer> backBuffer_;
    std::unique_ptr<GlRenderer> renderer_;
    // Set when the swap itself does not wait for a 60 Hz retrace.
    std::unique_ptr<FramePacer> pacer_;
};

}  // namespace plat::sdl
