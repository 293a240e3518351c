/*
 * Alternates window messages with scene steps on one thread. A closed window and a finished scene
 * leave the same way, through the quit message.
 */
#include "app/message_loop.h"

#include "app/root.h"
#include "app/scene_machine.h"
#include "platform/win/api.h"

void runMessageLoop(root& app, SceneMachine& machine)
{
    plat::win::Message last{};
    for (;;) {
        if (plat::win::peekMessage(&last, nullptr, 0, 0, plat::win::PM_REMOVE)) {
            plat::win::translateMessage(&last);
            plat::win::dispatchMessage(&last);
        }
        if (last.message == plat::win::WM_QUIT) break;
        if (app.quit != 0) {
            // Once quit is set no further scene step runs; the passes only drain messages until
            // the posted one arrives.
            plat::win::postQuitMessage(0);
            continue;
        }
        if (machine.step() != 0) app.quit = 1;
    }
}
