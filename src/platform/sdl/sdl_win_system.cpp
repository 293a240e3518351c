/*
 * Implements the window system on SDL: window creation, events, message boxes and time.
 * pumpEvents() lends the caller's queue to onEvent() for the length of one pump; the events arrive
 * through the shared SdlEvents, and close requests are posted to the queue as WM_CLOSE. windowOf()
 * finds the target through the pointer that SdlNativeWindow stored on its SDL window.
 */
#include "platform/sdl/sdl_win_system.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sdl/sdl_native_window.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"
#include "platform/win/window_registry.h"

namespace plat::sdl {

namespace {

// Without a screen there is nobody to click a box away: the text goes to
// standard error and the call returns at once.
bool canShowBoxes()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

SdlWinSystem::SdlWinSystem(SdlEvents& events) : events_(events)
{
    // The listener holds a bare pointer and is never removed, so this object must stay where it
    // is, and SdlEvents must not pump after it is gone.
    events_.listen([this](const SDL_Event& e) { onEvent(e); });
}

std::unique_ptr<win::NativeWindow> SdlWinSystem::createNativeWindow(const std::string& title, std::uint32_t,
                                                                    std::int32_t x, std::int32_t y,
                                                                    std::int32_t width, std::int32_t height)
{
    // Created hidden, so it appears only on show(); the OpenGL flag prepares it for a GL context.
    // Sizes below 1 are raised to 1.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, std::max(1, width), std::max(1, height),
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window == nullptr) return nullptr;
    return std::make_unique<SdlNativeWindow>(window);
}

win::Rect SdlWinSystem::desktopRect() const
{
    // SDL leaves the rectangle untouched on failure, so 800 by 600 is the fallback.
    SDL_Rect bounds{0, 0, 800, 600};
    SDL_GetDisplayBounds(0, &bounds);
    return win::Rect{0, 0, bounds.w, bounds.h};
}

void SdlWinSystem::pumpEvents(win::MessageQueue& queue)
{
    queue_ = &queue;
    events_.pump();
    queue_ = nullptr;
}

win::Window* SdlWinSystem::windowOf(std::uint32_t sdlWindowId) const
{
    SDL_Window* sdlWindow = SDL_GetWindowFromID(sdlWindowId);
    // The window may be gone by the time its event is read.
    if (sdlWindow == nullptr) return nullptr;
    auto* native = static_cast<const win::NativeWindow*>(SDL_GetWindowData(sdlWindow, "plat.native"));
    return win::WindowRegistry::instance().findByNative(native);
}

void SdlWinSystem::onEvent(const SDL_Event& event)
{
    // Key reads also pump while no queue is lent, and events that come then are dropped. Those
    // pumps take only key events, so they leave close requests in SDL's queue.
    if (queue_ == nullptr) return;
    const auto now = static_cast<std::uint32_t>(SDL_GetTicks64());
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (win::Window* target = windowOf(event.window.windowID))
            queue_->post(win::Message{target, win::WM_CLOSE, 0, 0, now});
    } else if (event.type == SDL_QUIT) {
        // Interrupted from the terminal: every window is asked to close.
        for (win::Window* target : win::WindowRegistry::instance().liveWindows())
            queue_->post(win::Message{target, win::WM_CLOSE, 0, 0, now});
    }
}

std::int32_t SdlWinSystem::messageBox(win::Window* owner, const std::string& text, const std::string& caption,
                                      std::uint32_t)
{
    if (!canShowBoxes()) {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        return win::IDOK;
    }
    SDL_Window* parent = nullptr;
    // dynamic_cast gives null for a native window of another kind, and the box then has no parent.
    if (owner != nullptr && owner->alive())
        if (auto* native = dynamic_cast<SdlNativeWindow*>(owner->native())) parent = native->sdlWindow();
    // A box that fails to open still leaves its text on standard error.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), parent) != 0)
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return win::IDOK;
}

void SdlWinSystem::sleep(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }

// SDL's delays are already as fine as the system timer allows.
std::uint32_t SdlWinSystem::timeBeginPeriod(std::uint32_t) { return win::TIMERR_NOERROR; }

std::uint64_t SdlWinSystem::milliseconds() const { return SDL_GetTicks64(); }

}  // namespace plat::sdl
