#pragma once

#include <cstdint>

#include "media/input/buttons.h"

class Keyboard;
class JoystickSet;

// What a button is bound to.
inline constexpr std::int32_t BINDING_UNBOUND = -1;
inline constexpr std::int32_t BINDING_KEYBOARD = 1;
inline constexpr std::int32_t BINDING_PAD_FIRST = 2;  // + pad index, for pads 0..3

// Controller element codes of the pad bindings: 0..31 are the buttons.
inline constexpr std::int32_t PAD_CODE_AXIS_X = 32;  // 32..37: X, Y, Z, Rx, Ry, Rz
inline constexpr std::int32_t PAD_CODE_POV = 38;     // 38..41: any hat
inline constexpr std::int32_t PAD_CODE_SLIDER = 42;  // 42..43: either slider

// One player's 36 logical buttons bound to keys or controller elements,
// loaded from a key-binding file, over the shared keyboard and controllers.
class KeyBinding {
public:
    // Every button unbound.
    KeyBinding(Keyboard* sharedKeyboard, JoystickSet* sharedJoysticks);
    KeyBinding(const KeyBinding&) = delete;
    KeyBinding& operator=(const KeyBinding&) = delete;

    // Kinds, codes and values as the file holds them; a missing file changes
    // nothing and a short one only what it covers.
    void load(const char* path);
    // Polls the shared keyboard and every pad.
    void poll();
    // Whether the button is held in the last polled state.
    bool isDown(std::int32_t button) const;
    // True on the first frame of a hold; call it once per frame per button.
    bool pressed(std::int32_t button);
    // Every button unbound, the devices forgotten.
    void release();

    Keyboard* keyboard = nullptr;
    JoystickSet* joysticks = nullptr;
    std::int32_t deviceKind[BUTTON_COUNT];
    std::int32_t code[BUTTON_COUNT];
    std::int32_t value[BUTTON_COUNT];
    std::uint32_t holdCount[BUTTON_COUNT];

private:
    void unbindAll();
    bool padElementDown(std::int32_t pad, std::int32_t element, std::int32_t threshold) const;
};
