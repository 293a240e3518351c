#pragma once

#include <cstdint>

#include "platform/input/direct_input.h"

class InputSystem;

// The shared keyboard: the key state of the last poll, indexed by key code
// (bit 7 set = down). Without a device every key reads up.
class Keyboard {
public:
    Keyboard() = default;
    ~Keyboard() { release(); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void reset();
    // 0, or the failing step: -1 no input system or no cooperative level,
    // -2 no data format, -3 no device. A device made before a failing step
    // is kept.
    int init(InputSystem* input, std::uint32_t cooperativeFlags);
    // 0, or -2 when the input was lost (the keys keep the last state read).
    int poll();
    void release();

    plat::input::Device* device = nullptr;
    std::uint8_t keys[256] = {};
};
