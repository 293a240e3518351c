#pragma once

#include "platform/win/types.h"

inline constexpr const char* PRODUCT_TITLE = "Quellbrandore 体験版";
inline constexpr const char* PRODUCT_VERSION = "Ver 0.41.000";
inline constexpr const char* WINDOW_CLASS_NAME = "Quellbrandore01";

// The program: window, options, start-up, message loop, shutdown. Always 0.
int WinMain(plat::win::Instance* instance, plat::win::Instance* previous, char* commandLine, int showCommand);
