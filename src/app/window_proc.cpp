/*
 * Handles the main window's messages: its destruction posts the quit message that ends the message
 * loop, and the rest gets the system's default handling.
 */
#include "app/window_proc.h"

#include "platform/win/api.h"

plat::win::LResult windowProc(plat::win::Window* window, std::uint32_t message, plat::win::WParam wParam,
                              plat::win::LParam lParam)
{
    if (message == plat::win::WM_DESTROY) {
        plat::win::postQuitMessage(0);
        return 0;
    }
    return plat::win::defWindowProc(window, message, wParam, lParam);
}
