/*
 * Declares the SDL window system, which creates windows, turns SDL's close and quit events into
 * window messages, and gives time and message boxes. Its constructor registers onEvent() as a
 * listener, and events become messages only during pumpEvents().
 */
#pragma once

#include "platform/sdl/sdl_events.h"
#include "platform/win/system.h"

namespace plat::sdl {

class SdlNativeWindow;

class SdlWinSystem final : public win::System {
public:
    explicit SdlWinSystem(SdlEvents& events);

    // Null when SDL cannot create the window; the style is ignored.
    std::unique_ptr<win::NativeWindow> createNativeWindow(const std::string& title, std::uint32_t style,
                                                          std::int32_t x, std::int32_t y,
                                                          std::int32_t width, std::int32_t height) override;
    win::Rect desktopRect() const override;
    void pumpEvents(win::MessageQueue& queue) override;
    std::int32_t messageBox(win::Window* owner, const std::string& text, const std::string& caption,
                            std::uint32_t style) override;
    void sleep(std::uint32_t milliseconds) override;
    std::uint32_t timeBeginPeriod(std::uint32_t milliseconds) override;
    std::uint64_t milliseconds() const override;

private:
    void onEvent(const SDL_Event& event);
    win::Window* windowOf(std::uint32_t sdlWindowId) const;

    SdlEvents& events_;
    win::MessageQueue* queue_ = nullptr;  // set while pumping
};

}  // namespace plat::sdl
