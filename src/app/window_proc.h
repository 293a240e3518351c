/*
 * Declares the message handler that WinMain registers with the window class.
 */
#pragma once

#include "platform/win/types.h"

plat::win::LResult windowProc(plat::win::Window* window, std::uint32_t message, plat::win::WParam wParam,
                              plat::win::LParam lParam);
