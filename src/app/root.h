#pragma once

#include <cstdint>

#include "platform/win/types.h"

inline constexpr std::int32_t OPTION_VERSION = 1;
inline constexpr std::int32_t DEVICE_OPTION_SOFTWARE = 0;
inline constexpr std::int32_t DEVICE_OPTION_MIXED = 1;
inline constexpr const char* OPTION_FILE_PATH = "./material/option";

// The application record, one for the whole run.
struct root {
    int init(plat::win::Window* mainWindow, plat::win::Instance* moduleInstance, std::int32_t screenWidth,
             std::int32_t screenHeight, const char* optionPath);

    plat::win::Window* window = nullptr;
    plat::win::Instance* instance = nullptr;
    std::uint8_t quit = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t fullScreen = 0;
    std::int32_t deviceOption = 0;
};

// The one record of the run, null outside WinMain.
root* theRoot();
void setTheRoot(root* app);
