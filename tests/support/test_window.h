#pragma once

#include <cstdint>

#include "platform/win/api.h"

// A shown window of a class of its own with the default procedure, for
// tests that need a window and nothing of the game's.
inline plat::win::Window* makeTestWindow(const char* className, std::int32_t width, std::int32_t height)
{
    plat::win::WindowClass wc;
    wc.proc = plat::win::defWindowProc;
    wc.className = className;
    plat::win::registerClass(wc);  // a second fixture in one process finds it made
    plat::win::Window* window = plat::win::createWindowEx(0, className, className, plat::win::WS_OVERLAPPEDWINDOW, 0,
                                                          0, width, height, nullptr, nullptr, nullptr, nullptr);
    plat::win::showWindow(window, plat::win::SW_SHOWNORMAL);
    return window;
}
