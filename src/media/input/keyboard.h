#pragma once

#include <cstdint>

// The shared keyboard: the key state of the last poll, indexed by key code
// (bit 7 set = down).
class Keyboard {
public:
    void reset();

    std::uint8_t keys[256] = {};
};
