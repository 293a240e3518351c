/*
 * Builds a window by moving in its class name and the ownership of its native window.
 */
#include "platform/win/window.h"

#include <utility>

namespace plat::win {

Window::Window(std::string className, WindowProc proc, std::unique_ptr<NativeWindow> native)
    : className_(std::move(className)), proc_(proc), native_(std::move(native))
{
}

}  // namespace plat::win
