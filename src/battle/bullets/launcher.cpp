/*
 * Fires one barrage at a time: launch hands it to the manager's list and starts the cooldown, and
 * countDown must bring that to zero before another launch.
 */
#include "battle/bullets/launcher.h"

#include "battle/bullets/barrage.h"
#include "battle/bullets/barragemanager.h"

void Launcher::setup(Barragemanager* list, std::int32_t reset, Barrage* pattern)
{
    if (list == nullptr || pattern == nullptr) return;
    manager = list;
    cooldownReset = reset;
    barrage = pattern;
    cooldown = 0;
}

int Launcher::launch()
{
    if (barrage == nullptr || manager == nullptr) return -4;
    if (cooldown != 0) return -1;
    if (barrage->active != 0) return -2;
    // Fired before anything is recorded, so a refusal leaves list, active flag and cooldown as
    // they were.
    if (barrage->fire(0) != 0) return -3;
    // A full list has shown its message; the barrage still counts as fired.
    manager->add(barrage);
    barrage->active = 1;
    cooldown = static_cast<std::uint32_t>(cooldownReset);
    return 0;
}
