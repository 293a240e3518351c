/*
 * Runs the game through WinMain once a display is found, and otherwise explains the failure on
 * stderr and returns 1.
 */
#include <cstdio>

#include "app/scene_machine.h"
#include "app/win_main.h"
#include "platform/sdl/sdl_host.h"
#include "platform/win/api.h"
#include "platform/win/types.h"
#include "scenes/scene_factory.h"

int main()
{
    plat::sdl::SdlHost host;
    if (host.withoutDisplay()) {
        std::fprintf(stderr,
                     "Quellbrandore needs a display to play on, and none was found%s%s.\n"
                     "Start it from a desktop session (or under Xvfb with DISPLAY set).\n",
                     host.error().empty() ? "" : ": ", host.error().c_str());
        return 1;
    }
    // The scene builder has to be in place before WinMain starts; host stays alive until that call
    // returns.
    theSceneMachine().build = buildGameScene;
    return WinMain(plat::win::currentInstance(), nullptr, nullptr, plat::win::SW_SHOWNORMAL);
}
