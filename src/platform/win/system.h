#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/win/native_window.h"
#include "platform/win/types.h"

namespace plat::win {

class MessageQueue;

// The back end behind the window and kernel services.
class System {
public:
    virtual ~System() = default;
    virtual std::unique_ptr<NativeWindow> createNativeWindow(const std::string& title, std::uint32_t style,
                                                             std::int32_t x, std::int32_t y,
                                                             std::int32_t width, std::int32_t height) = 0;
    virtual Rect desktopRect() const = 0;
    // Turns the back end's pending events into posted messages.
    virtual void pumpEvents(MessageQueue& queue) = 0;
    // Modal: returns once the box is dismissed.
    virtual std::int32_t messageBox(Window* owner, const std::string& text, const std::string& caption,
                                    std::uint32_t style) = 0;
    virtual void sleep(std::uint32_t milliseconds) = 0;
    virtual std::uint32_t timeBeginPeriod(std::uint32_t milliseconds) = 0;
    // Milliseconds since some fixed start.
    virtual std::uint64_t milliseconds() const = 0;
};

}  // namespace plat::win
