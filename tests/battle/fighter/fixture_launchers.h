#pragma once

#include <cstdint>

#include "battle/bullets/barrage.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/launcher_group.h"

// A barrage that only counts its firings and ends at its first update, as
// a shot does.
class CountingBarrage : public Barrage {
public:
    int fire(int) override
    {
        ++fired;
        return 0;
    }
    int update() override { return updateImmediateEnd(); }
    int fired = 0;
};

// A launcher group over counting barrages, one cooldown for all.
struct FixtureLaunchers {
    static constexpr std::uint32_t MAX = 3;

    FixtureLaunchers(Barragemanager* list, std::uint32_t n, std::int32_t cooldown) : count(n)
    {
        for (std::uint32_t i = 0; i < MAX; ++i) {
            launchers[i].setup(list, cooldown, &barrages[i]);
            table[i] = &launchers[i];
        }
    }
    LauncherGroup group() { return LauncherGroup{count, table}; }
    int fired(std::uint32_t i) const { return barrages[i].fired; }

    std::uint32_t count;
    CountingBarrage barrages[MAX];
    Launcher launchers[MAX];
    Launcher* table[MAX] = {};
};
