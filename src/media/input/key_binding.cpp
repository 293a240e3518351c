/*
 * Ties each logical button to a key or a pad element and tells whether it is held or newly
 * pressed. load fills three parallel arrays from a file, poll refreshes the shared keyboard and
 * pads, and isDown judges the states they hold. pressed adds a hold count per button on top of
 * isDown. Call poll before asking, and pressed once per button and frame, because each call
 * changes the count.
 */
#include "media/input/key_binding.h"

#include <cstdio>
#include <limits>

#include "media/input/joystick_set.h"
#include "media/input/keyboard.h"
#include "platform/fs/path_lookup.h"

namespace {

// Three blocks of 36 values make 108, which is 432 bytes at four bytes each.
constexpr std::size_t FILE_VALUES = 3 * BUTTON_COUNT;  // kinds, codes, values
constexpr std::int32_t PAD_CODE_BUTTON_END = 32;
constexpr std::int32_t PAD_CODE_AXIS_END = PAD_CODE_AXIS_X + 6;
constexpr std::int32_t PAD_CODE_POV_END = PAD_CODE_POV + 4;
constexpr std::int32_t PAD_CODE_SLIDER_END = PAD_CODE_SLIDER + 2;

// DirectInput sets the high bit of a button's byte while it is down.
bool held(std::uint8_t state) { return (state & 0x80) != 0; }

// A hat on a diagonal also counts for both cardinal directions beside it.
bool hatMatches(std::uint32_t hat, std::int32_t direction)
{
    // Angles are hundredths of a degree, clockwise from up, so 4500 lies between up (0) and right
    // (9000). A centred hat, normally reported as -1, matches none of the four.
    const auto wanted = static_cast<std::uint32_t>(direction);
    if (hat == wanted) return true;
    switch (hat) {
    case 4500: return wanted == 0 || wanted == 9000;
    case 13500: return wanted == 9000 || wanted == 18000;
    case 22500: return wanted == 18000 || wanted == 27000;
    case 31500: return wanted == 27000 || wanted == 0;
    default: return false;
    }
}

// Values 1 and below hold at or under the threshold, 2 and above at or over it.
bool axisPast(std::int32_t axis, std::int32_t threshold)
{
    // A threshold of -500 holds at -700 but not at -300; one of 500 holds at 700 but not at 300.
    return threshold <= 1 ? axis <= threshold : axis >= threshold;
}

bool validButton(std::int32_t button) { return button >= 0 && button < BUTTON_COUNT; }

}  // namespace

KeyBinding::KeyBinding(Keyboard* sharedKeyboard, JoystickSet* sharedJoysticks)
    : keyboard(sharedKeyboard), joysticks(sharedJoysticks)
{
    unbindAll();
}

void KeyBinding::unbindAll()
{
    for (std::int32_t i = 0; i < BUTTON_COUNT; ++i) {
        deviceKind[i] = BINDING_UNBOUND;
        code[i] = 0;
        value[i] = 0;
        holdCount[i] = 0;
    }
}

void KeyBinding::load(const char* path)
{
    std::FILE* file = plat::fs::openFile(path != nullptr ? path : "", "rb");
    if (file == nullptr) return;
    unsigned char bytes[FILE_VALUES * 4];
    // A short file is accepted: 150 bytes hold 37 whole values, which set all 36 kinds and the
    // first code, and the last two bytes are dropped.
    const std::size_t length = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    std::int32_t* fields[3] = {deviceKind, code, value};
    // A value the file covers only in part keeps what it had.
    for (std::size_t i = 0; i < length / 4; ++i) {
        const unsigned char* b = bytes + 4 * i;
        // Joined low byte first, so the result does not depend on the machine's byte order.
        const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                   (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        // Value 40 lands in code[4], as 40 / 36 is 1 and 40 % 36 is 4.
        fields[i / BUTTON_COUNT][i % BUTTON_COUNT] = static_cast<std::int32_t>(bits);
    }
}

void KeyBinding::poll()
{
    if (keyboard != nullptr) keyboard->poll();
    if (joysticks != nullptr)
        for (std::int32_t i = 0; i < joysticks->count; ++i) joysticks->poll(i);
}

bool KeyBinding::isDown(std::int32_t button) const
{
    if (!validButton(button)) return false;
    const std::int32_t kind = deviceKind[button];
    // The mask brings a code from the file into 0 to 255; 300 would read key 44.
    if (kind == BINDING_KEYBOARD) return keyboard != nullptr && held(keyboard->keys[code[button] & 0xFF]);
    // Kinds from BINDING_PAD_FIRST up stand for pads 0 to 3, in the order they were enumerated.
    if (kind >= BINDING_PAD_FIRST && kind < BINDING_PAD_FIRST + JOYSTICK_MAX)
        return padElementDown(kind - BINDING_PAD_FIRST, code[button], value[button]);
    return false;
}

bool KeyBinding::padElementDown(std::int32_t pad, std::int32_t element, std::int32_t threshold) const
{
    // Slots without a controller keep their zero-filled record.
    if (joysticks == nullptr || !joysticks->states || pad >= joysticks->capacity) return false;
    const plat::input::JoyState& s = joysticks->states[pad];
    if (element >= 0 && element < PAD_CODE_BUTTON_END) return held(s.rgbButtons[element]);
    if (element >= PAD_CODE_AXIS_X && element < PAD_CODE_AXIS_END) {
        // The order has to follow the axis codes: PAD_CODE_AXIS_X + 2 reads lZ.
        const std::int32_t axes[] = {s.lX, s.lY, s.lZ, s.lRx, s.lRy, s.lRz};
        return axisPast(axes[element - PAD_CODE_AXIS_X], threshold);
    }
    if (element >= PAD_CODE_POV && element < PAD_CODE_POV_END) {
        for (std::uint32_t hat : s.rgdwPOV)
            if (hatMatches(hat, threshold)) return true;
        return false;
    }
    if (element >= PAD_CODE_SLIDER && element < PAD_CODE_SLIDER_END)
        return s.rglSlider[0] == threshold || s.rglSlider[1] == threshold;
    return false;
}

// Calls that find the button down, down, up and down return true, false, false and true. A press
// that begins and ends between two calls is not seen.
bool KeyBinding::pressed(std::int32_t button)
{
    if (!validButton(button)) return false;
    std::uint32_t& count = holdCount[button];
    if (!isDown(button)) {
        count = 0;
        return false;
    }
    if (count == 0) {
        count = 1;
        return true;
    }
    // A hold that outlasts the counter must not read as a new press.
    if (count != std::numeric_limits<std::uint32_t>::max()) ++count;
    return false;
}

void KeyBinding::release()
{
    // The keyboard and pads are shared, so their pointers are dropped without releasing them;
    // afterwards isDown is false for every button.
    unbindAll();
    keyboard = nullptr;
    joysticks = nullptr;
}
