#pragma once

#include "platform/input/direct_input.h"
#include "platform/win/types.h"

// The input system of the run: the module instance, the main window every
// cooperative level names, and the DirectInput object (null when it could
// not be made).
class InputSystem {
public:
    // Makes the DirectInput object only when both handles are given.
    InputSystem(plat::win::Instance* moduleInstance, plat::win::Window* mainWindow);
    ~InputSystem() { release(); }
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void release();

    plat::win::Instance* instance = nullptr;
    plat::win::Window* window = nullptr;
    plat::input::DirectInput* directInput = nullptr;
};
