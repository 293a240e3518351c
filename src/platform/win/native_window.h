#pragma once

#include <string>

#include "platform/win/types.h"

namespace plat::win {

// What a back end gives a window: a place on the desktop with decorations
// around a client area.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual void show(std::int32_t command) = 0;
    // Outer rectangle in desktop coordinates, decorations included.
    virtual Rect outerRect() const = 0;
    // Size of the client area.
    virtual std::int32_t clientWidth() const = 0;
    virtual std::int32_t clientHeight() const = 0;
    // Places the outer rectangle.
    virtual void move(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
    virtual void setTitle(const std::string& title) = 0;
};

}  // namespace plat::win
