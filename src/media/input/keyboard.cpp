/*
 * Wraps one DirectInput keyboard device. init makes and configures the device, poll copies its
 * whole state into the key array, and release gives it up and clears the keys.
 */
#include "media/input/keyboard.h"

#include <algorithm>
#include <iterator>

#include "media/input/input_system.h"

void Keyboard::reset()
{
    device = nullptr;
    std::fill(std::begin(keys), std::end(keys), std::uint8_t{0});
}

int Keyboard::init(InputSystem* input, std::uint32_t cooperativeFlags)
{
    if (input == nullptr) return -1;
    // Drops a device left by an earlier init, so a repeated call doesn't leak it.
    release();
    if (input->directInput == nullptr) return -3;
    if (plat::failed(input->directInput->createDevice(plat::input::GUID_SysKeyboard, &device))) return -3;
    if (plat::failed(device->setDataFormat(&plat::input::c_dfDIKeyboard))) return -2;
    if (plat::failed(device->setCooperativeLevel(input->window, cooperativeFlags))) return -1;
    device->acquire();  // a failure shows as lost input at the first poll
    return 0;
}

int Keyboard::poll()
{
    if (device == nullptr) return 0;
    std::uint8_t read[sizeof keys];
    const plat::Result result = device->getDeviceState(sizeof read, read);
    // Reading into a local array first means a failed read leaves the previous keys intact.
    if (plat::succeeded(result)) std::copy(std::begin(read), std::end(read), std::begin(keys));
    if (result == plat::INPUT_LOST) {
        // The device is only reacquired here; fresh keys come with the next successful poll.
        device->acquire();
        return -2;
    }
    return 0;
}

void Keyboard::release()
{
    if (device != nullptr) {
        device->unacquire();
        device->release();
    }
    reset();
}
