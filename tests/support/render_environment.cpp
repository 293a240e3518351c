// Linked into every render test executable: the real back end runs headless
// unless the caller asked for other drivers.
#include <cstdlib>

namespace {

const bool headless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace

// The GL and audio drivers keep allocations until exit that the leak checker
// cannot tell from ours; leaks are checked by the unit and flow tests, which
// run on the fake back end.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
