/*
 * Makes the DirectInput object and lets it go again; JoystickSet::init checks it for null before
 * use.
 */
#include "media/input/input_system.h"

#include "platform/input/backend.h"

InputSystem::InputSystem(plat::win::Instance* moduleInstance, plat::win::Window* mainWindow)
{
    if (moduleInstance == nullptr || mainWindow == nullptr) return;
    instance = moduleInstance;
    window = mainWindow;
    // Without the object every device stays unusable; nothing is reported.
    plat::input::directInput8Create(instance, plat::input::DIRECTINPUT_VERSION, &directInput);
}

void InputSystem::release()
{
    if (directInput != nullptr) directInput->release();
    // Cleared so that a second release, such as the destructor's, does nothing.
    directInput = nullptr;
    instance = nullptr;
    window = nullptr;
}
