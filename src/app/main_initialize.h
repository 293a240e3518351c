#pragma once

class Keyboard;
struct GameContext;

// Creates every object that lives for the whole run, and releases them in
// their fixed order after the main loop.
class MainInitialize {
public:
    // 0 when everything needed exists, 1 after a reported failure.
    static int createDeviceAuto();
    static int releaseAll();

    static Keyboard* keyboard;
    static GameContext* context;
};
