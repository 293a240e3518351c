#pragma once

#include <cstdint>

class Barrage;
class Barragemanager;

// Fires one barrage, then waits its cooldown in frames.
class Launcher {
public:
    // Ready at once. Nothing happens unless the barrage and the list are given.
    void setup(Barragemanager* list, std::int32_t reset, Barrage* pattern);
    // 0 when the barrage fired; -1 while cooling down, -2 while the barrage
    // still runs, -3 when it did not fire, -4 for a launcher without barrage.
    int launch();
    // The fighter's once-a-frame countdown.
    void countDown()
    {
        if (cooldown != 0) --cooldown;
    }

    Barragemanager* manager = nullptr;
    std::int32_t cooldownReset = 0;
    Barrage* barrage = nullptr;
    std::uint32_t cooldown = 0;
};
