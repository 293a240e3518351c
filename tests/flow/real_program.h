#pragma once

#include <cstdint>
#include <functional>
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

// Watches the last scene between two steps of the machine, once for each
// frame it presents, with the frames it has presented so far; it may push
// keys, change the game and read the frame just presented. True ends the
// run: the window is closed.
using RealWatch = std::function<bool(std::uint64_t framesPresented)>;

// Runs the steps in order, then the watch while the last scene runs.
void runRealProgram(const std::vector<RealStep>& steps, const std::string& finalScene, const RealWatch& watch);

// A key going down or up, as the window would report it.
void pushRealKey(int scancode, bool down);

// The frame just presented: RGBA rows from the top; empty when the device
// is not the real one.
std::vector<std::uint8_t> readPresentedFrame();
