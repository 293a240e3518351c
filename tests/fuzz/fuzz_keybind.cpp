// libFuzzer target: any bytes as a key-binding file, loaded into a player's
// binding and then read for every button over a keyboard and four pads whose
// states come from the bytes past the binding (which the reader ignores).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_input_file.h"
#include "media/input/joystick_set.h"
#include "media/input/key_binding.h"
#include "media/input/keyboard.h"

namespace {

constexpr std::size_t BINDING_BYTES = 3 * 4 * BUTTON_COUNT;

std::int32_t fileValue(const std::uint8_t* p) { return static_cast<std::int32_t>(inputField32(p)); }

// Fills `out` from the bytes at `at` as far as they go; the rest stays zero.
void fillFrom(void* out, std::size_t length, const std::uint8_t* data, std::size_t size, std::size_t& at)
{
    const std::size_t n = at < size ? std::min(length, size - at) : 0;
    if (n != 0) std::memcpy(out, data + at, n);
    at += length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile file("keybind1");
    Keyboard keyboard;
    JoystickSet pads;
    pads.capacity = JOYSTICK_MAX;
    pads.states.reset(new plat::input::JoyState[JOYSTICK_MAX]());
    std::size_t at = BINDING_BYTES;
    fillFrom(keyboard.keys, sizeof keyboard.keys, data, size, at);
    fillFrom(pads.states.get(), sizeof(plat::input::JoyState) * JOYSTICK_MAX, data, size, at);

    KeyBinding binding(&keyboard, &pads);
    binding.load(file.write(data, size).c_str());
    const std::int32_t* fields[3] = {binding.deviceKind, binding.code, binding.value};
    const std::int32_t defaults[3] = {BINDING_UNBOUND, 0, 0};
    for (std::size_t i = 0; i < 3 * BUTTON_COUNT; ++i) {
        const std::int32_t expected = 4 * (i + 1) <= size ? fileValue(data + 4 * i) : defaults[i / BUTTON_COUNT];
        fuzzCheck(fields[i / BUTTON_COUNT][i % BUTTON_COUNT] == expected, "a value differs from the file");
    }

    for (std::int32_t button = -1; button <= BUTTON_COUNT; ++button) {
        const bool down = binding.isDown(button);
        fuzzCheck(binding.pressed(button) == down, "a first hold is not a press");
        fuzzCheck(!binding.pressed(button), "a continued hold is a press");
        fuzzCheck(binding.isDown(button) == down, "reading changed the state");
    }
    binding.release();
    return 0;
}
