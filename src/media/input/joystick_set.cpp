/*
 * Finds the attached game controllers, configures them alike and reads their states. init
 * enumerates the devices, whose callback fills the slots from 0 up, then configures them, acquires
 * each one and sets ready; a failed enumeration or configuration releases everything. After that
 * poll copies a pad's state into the record of the same index. The callbacks are static and reach
 * the set through the void pointer.
 */
#include "media/input/joystick_set.h"

#include <new>

#include "media/input/input_system.h"

using namespace plat::input;

void JoystickSet::init(InputSystem* inputSystem)
{
    release();
    input = inputSystem;
    capacity = JOYSTICK_MAX;
    // Zeroed because release walks all capacity slots and knows the unused ones by their null.
    devices.reset(new (std::nothrow) Device*[JOYSTICK_MAX]());
    states.reset(new (std::nothrow) JoyState[JOYSTICK_MAX]());
    if (!devices || !states || input == nullptr || input->directInput == nullptr) {
        release();
        return;
    }
    const plat::Result enumerated =
        input->directInput->enumDevices(DI8DEVCLASS_GAMECTRL, onEnumDevice, this, DIEDFL_ATTACHEDONLY);
    if (plat::failed(enumerated) || count == 0 || !configureAll()) {
        release();
        return;
    }
    // Acquiring comes last, as DirectInput does not let the data format or cooperative level
    // change on an acquired device. A failure here is not fatal: poll acquires again.
    for (std::int32_t i = 0; i < count; ++i) devices[i]->acquire();
    ready = 1;
}

bool JoystickSet::configureAll()
{
    for (std::int32_t i = 0; i < count; ++i)
        if (plat::failed(devices[i]->setDataFormat(&c_dfDIJoystick))) return false;
    for (std::int32_t i = 0; i < count; ++i)
        if (plat::failed(devices[i]->setCooperativeLevel(input->window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND)))
            return false;
    for (std::int32_t i = 0; i < count; ++i)
        if (plat::failed(devices[i]->enumObjects(onEnumAxis, this, DIDFT_AXIS))) return false;
    PropDword absolute;
    absolute.diph = PropHeader{sizeof(PropDword), sizeof(PropHeader), 0, DIPH_DEVICE};
    // In absolute mode an axis reports its position instead of its change, which the range and the
    // binding thresholds depend on.
    absolute.dwData = DIPROPAXISMODE_ABS;
    for (std::int32_t i = 0; i < count; ++i)
        if (plat::failed(devices[i]->setProperty(DIPROP_AXISMODE, &absolute.diph))) return false;
    return true;
}

int JoystickSet::onEnumDevice(const DeviceInstance* instance, void* set)
{
    auto* self = static_cast<JoystickSet*>(set);
    // count is also the next free slot, so with a capacity of 4 a fifth controller ends the
    // enumeration.
    if (self->count >= self->capacity) return DIENUM_STOP;
    Device*& slot = self->devices[self->count];
    if (plat::failed(self->input->directInput->createDevice(instance->guidInstance, &slot))) {
        slot = nullptr;  // reused by the next controller
        return DIENUM_CONTINUE;
    }
    DevCaps caps;
    caps.size = sizeof caps;
    // A pad that cannot report its capabilities gives its slot back, which keeps the usable pads
    // packed from index 0.
    if (plat::failed(slot->getCapabilities(&caps))) {
        slot->release();
        slot = nullptr;
        return DIENUM_CONTINUE;
    }
    ++self->count;
    return DIENUM_CONTINUE;
}

// Every axis found on any pad gets its range set on every pad.
int JoystickSet::onEnumAxis(const DeviceObjectInstance* object, void* set)
{
    auto* self = static_cast<JoystickSet*>(set);
    PropRange range;
    // DIPH_BYID applies the range to the one object named by its type value, not to the whole
    // device.
    range.diph = PropHeader{sizeof(PropRange), sizeof(PropHeader), object->type, DIPH_BYID};
    range.lMin = -JOYSTICK_AXIS_RANGE;
    range.lMax = JOYSTICK_AXIS_RANGE;
    plat::Result last = plat::OK;
    for (std::int32_t i = 0; i < self->count; ++i) last = self->devices[i]->setProperty(DIPROP_RANGE, &range.diph);
    return plat::failed(last) ? DIENUM_STOP : DIENUM_CONTINUE;
}

int JoystickSet::poll(std::int32_t index)
{
    if (index < 0 || index >= count) return -1;
    if (ready == 0) return 0;
    Device* device = devices[index];
    if (device == nullptr) return -1;
    if (plat::failed(device->poll())) {
        // tries counts the acquire calls: with the limit at 3, a pad that stays lost gets three
        // calls and the loop ends.
        int tries = 1;
        while (device->acquire() == plat::INPUT_LOST && tries < ACQUIRE_TRIES) ++tries;
    }
    JoyState read;
    const plat::Result result = device->getDeviceState(sizeof read, &read);
    // A failed read leaves the record alone, so a button that was down stays down until a later
    // read succeeds.
    if (plat::succeeded(result)) states[index] = read;
    // Too late for this reading, but it gives the next poll a chance to succeed.
    if (result == plat::INPUT_LOST) device->acquire();
    return 0;
}

int JoystickSet::pollAll()
{
    for (std::int32_t i = 0; i < count; ++i) poll(i);
    return 0;
}

void JoystickSet::release()
{
    if (devices) {
        // Runs to capacity, not count, so capacity must be cleared only after this loop.
        for (std::int32_t i = 0; i < capacity; ++i) {
            if (devices[i] == nullptr) continue;
            devices[i]->unacquire();
            devices[i]->release();
        }
    }
    devices.reset();
    states.reset();
    capacity = 0;
    count = 0;
    input = nullptr;
    ready = 0;
}
