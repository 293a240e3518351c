/*
 * Starts SDL and installs the host, takes both down again, and detects a fallback to a driver with
 * no screen.
 */
#include "platform/sdl/sdl_host.h"

#include <cstdlib>
#include <cstring>

namespace plat::sdl {

SdlHost::SdlHost() : win_(events_), input_(events_)
{
    started_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!started_) error_ = SDL_GetError();
    installHost(*this);
}

SdlHost::~SdlHost()
{
    uninstallHost();
    audio_.shutdown();
    SDL_Quit();
}

bool SdlHost::withoutDisplay() const
{
    if (!started_) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
    // With SDL_VIDEODRIVER unset and the offscreen driver running this is true; asking for
    // offscreen by name makes it false.
    return offscreen && (asked == nullptr || std::strcmp(asked, "offscreen") != 0);
}

}  // namespace plat::sdl
