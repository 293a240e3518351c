#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The real program on the real back end, headless, started in the generated
// data tree. `capture` runs on the main thread at a pump of the message loop
// once `afterMs` milliseconds have passed; the window is closed after it.
struct RealRun {
    std::vector<std::uint8_t> pixels;  // the back buffer at the capture, RGBA rows from the top
    bool captured = false;
    std::uint64_t milliseconds = 0;  // from start-up to the capture
};

// A key going down or up, so many milliseconds after start-up, as SDL
// scancode.
struct RealKey {
    std::uint32_t ms;
    int scancode;
    bool down;
};

RealRun runRealProgram(std::uint32_t afterMs, const std::vector<RealKey>& keys = {});

// Taps a key: down at `ms`, up 100 ms later.
void tapRealKey(std::vector<RealKey>& keys, std::uint32_t ms, int scancode);
