/*
 * Creates a GL context with the back buffer and renderer that live in it, and passes clears, draws
 * and presents on to them. The renderer holds draws back, so reading, timing and showing the
 * picture each flush it first. Pacing is settled at construction: the swap waits by itself, a
 * FramePacer waits after it, or neither does.
 */
#include "platform/sdl/sdl_device.h"

#include <cstdio>
#include <cstring>

namespace plat::sdl {

namespace {

// A swap that waits is trusted only on a real display running at 60 Hz.
bool swapWaitsFor60Hz(SDL_Window* window)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return false;
    SDL_DisplayMode mode;
    // SDL gives the rate as a whole number, so a 59.94 Hz mode may show up as 59.
    if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate < 59 || mode.refresh_rate > 61) return false;
    return SDL_GL_SetSwapInterval(1) == 0;
}

}  // namespace

SdlDevice* SdlDevice::create(const gfx::DeviceCreation& creation, SDL_Window* window)
{
    if (creation.parameters.windowed == 0) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // These attributes affect only contexts created afterwards, so they are set before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        std::fprintf(stderr, "plat: no OpenGL 3.3 context: %s\n", SDL_GetError());
        return nullptr;
    }
    auto* device = new SdlDevice(creation, window, context);
    if (!device->backBuffer_->complete() || !device->renderer_->ready()) {
        std::fputs("plat: the back buffer or the shader could not be made\n", stderr);
        // The destructor is protected, so a half-made device is given up through release.
        device->release();
        return nullptr;
    }
    return device;
}

SdlDevice::SdlDevice(const gfx::DeviceCreation& creation, SDL_Window* window, SDL_GLContext context)
    : Device(creation), window_(window), context_(context)
{
    const gfx::PresentParameters& p = creation.parameters;
    backBuffer_ = std::make_unique<GlBackBuffer>(p.backBufferWidth, p.backBufferHeight,
                                                 p.backBufferFormat == gfx::D3DFMT_A8R8G8B8, p.autoDepthStencilFormat,
                                                 p.enableAutoDepthStencil != 0);
    renderer_ = std::make_unique<GlRenderer>(*backBuffer_);
    if (p.presentationInterval == gfx::D3DPRESENT_INTERVAL_IMMEDIATE) {
        SDL_GL_SetSwapInterval(0);
    } else if (!swapWaitsFor60Hz(window)) {
        // The swap must not wait here, or a frame could be held up twice, by the display and by
        // the pacer.
        SDL_GL_SetSwapInterval(0);
        pacer_ = std::make_unique<FramePacer>();
    }
}

SdlDevice::~SdlDevice()
{
    detachTextures();
    // GL objects must be deleted while their context exists. Members are destroyed only after this
    // body, which is too late, so both are reset by hand. The renderer goes first because it
    // refers to the back buffer.
    renderer_.reset();
    backBuffer_.reset();
    SDL_GL_DeleteContext(context_);
}

std::vector<std::uint8_t> SdlDevice::readBackBuffer() const
{
    renderer_->flush();
    return backBuffer_->read();
}

void SdlDevice::finishDrawing() const
{
    renderer_->flush();
    // flush only sends the waiting draws; glFinish blocks until GL has carried them out.
    glFinish();
}

void SdlDevice::renderClear(const win::Rect& area, std::uint32_t flags, gfx::Color color, float z)
{
    renderer_->clear(area, flags, color, z);
}

void SdlDevice::renderDraw(const gfx::DrawState& state, const gfx::DrawGeometry& geometry)
{
    renderer_->draw(state, geometry);
}

void SdlDevice::renderPresent()
{
    // The waiting draws belong to this frame, so they must reach the back buffer before it is
    // copied to the window.
    renderer_->flush();
    backBuffer_->blitTo(window_);
    // Follows the copy, which changes GL state; called earlier, it would leave the renderer
    // trusting stale state and skipping changes the next frame needs.
    renderer_->presented();
    SDL_GL_SwapWindow(window_);
    if (pacer_ != nullptr) pacer_->waitForRetrace();
}

void SdlDevice::textureGone(const gfx::Texture& texture) { renderer_->forgetTexture(texture); }

}  // namespace plat::sdl
