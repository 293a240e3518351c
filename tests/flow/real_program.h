#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The real program on the real back end, headless, started in the generated
// data tree, driven by key presses through SDL's event queue.
struct RealRun {
    std::vector<std::uint8_t> pixels;  // the back buffer at the capture, RGBA rows from the top
    bool captured = false;
};

// A key held until the game has seen the button it is bound to, or, for a
// key no binding reads, until the shared keyboard's last poll has its
// keyboard code held.
struct RealKey {
    int scancode;
    int player;  // whose binding reads it
    int button;
    int keyCode = -1;  // set for a key no binding reads
};

// Keys pressed together once `scene` is running.
struct RealStep {
    std::string scene;
    std::vector<RealKey> keys;
};

// Runs the steps in order, then captures the back buffer once the last
// scene has presented several frames, and closes the window.
RealRun runRealProgram(const std::vector<RealStep>& steps, const std::string& finalScene);
