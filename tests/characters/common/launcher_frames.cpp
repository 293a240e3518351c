/*
 * Steps a launcher, the running barrages and the live bullets through simulated frames in a fixed
 * order, collecting each frame whose launch() returned 0. The barrage variants first set up a
 * local launcher on the pools' running list.
 */
#include "characters/common/launcher_frames.h"

std::vector<int> runLauncher(BulletPools& pools, Launcher& launcher, int frames, int pressEvery,
                             const std::function<void(int frame)>& afterFrame)
{
    std::vector<int> fired;
    for (int frame = 0; frame < frames; ++frame) {
        launcher.countDown();
        // The modulo is tested first, so launch() runs on press frames alone: pressEvery 4 presses
        // in frames 0, 4 and 8. It must not be 0.
        if (frame % pressEvery == 0 && launcher.launch() == 0) fired.push_back(frame);
        pools.running.updateAll();
        pools.live.updateAll();
        if (afterFrame) afterFrame(frame);
    }
    return fired;
}

std::vector<int> runBarrage(BulletPools& pools, Barrage& barrage, std::int32_t cooldown, int frames, int pressEvery,
                            const std::function<void(int frame)>& afterFrame)
{
    Launcher launcher;
    launcher.setup(&pools.running, cooldown, &barrage);
    return runLauncher(pools, launcher, frames, pressEvery, afterFrame);
}

int launchOnce(BulletPools& pools, Barrage& barrage, std::int32_t cooldown)
{
    Launcher launcher;
    launcher.setup(&pools.running, cooldown, &barrage);
    return launcher.launch();
}
