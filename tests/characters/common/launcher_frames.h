#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/bullets/launcher.h"
#include "characters/common/bullet_pools.h"

// Frames of the battle as far as one player's patterns go: the launcher
// counts down and, every `pressEvery` frames, is pressed; then the barrages
// and the bullets run, and `afterFrame`, when given, looks at what the
// frame left. The frames in which the launcher fired.
std::vector<int> runLauncher(BulletPools& pools, Launcher& launcher, int frames, int pressEvery = 1,
                             const std::function<void(int frame)>& afterFrame = {});

// The barrage on a launcher of its own with the cooldown, run as above.
std::vector<int> runBarrage(BulletPools& pools, Barrage& barrage, std::int32_t cooldown, int frames,
                            int pressEvery = 1, const std::function<void(int frame)>& afterFrame = {});

// The barrage fired once by a launcher of its own with the cooldown, as a
// press of the button fires it; what the launch returned.
int launchOnce(BulletPools& pools, Barrage& barrage, std::int32_t cooldown);
