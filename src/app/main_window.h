#pragma once

#include <cstdint>

#include "platform/win/types.h"

// Holder of the one main-window handle.
class MainWindow {
public:
    bool registerClass(plat::win::Instance* instance, plat::win::WindowProc proc, const char* className,
                       const char* menuName, plat::win::Icon* icon, plat::win::Cursor* cursor,
                       plat::win::Brush* background, std::uint32_t classStyle, std::int32_t classExtra,
                       std::int32_t windowExtra);
    bool create(plat::win::Instance* instance, std::int32_t showCommand, const char* className, const char* title,
                std::uint32_t style, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                plat::win::Window* parent, void* menu, void* param);
    // Makes the client area width x height with the window's corner at (x, y).
    void setClientSize(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    // Centres the window on the desktop.
    void centre();

    plat::win::Window* handle = nullptr;
};
