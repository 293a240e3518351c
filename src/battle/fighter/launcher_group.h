#pragma once

#include <cstdint>

class Launcher;

// One of the fighter's launcher groups (shots, specials, spells): a
// borrowed table of launchers, one per power level or spell card.
struct LauncherGroup {
    // Null past the table or for a missing launcher: such a slot counts as
    // not ready.
    Launcher* at(std::int64_t index) const
    {
        if (items == nullptr || index < 0 || index >= static_cast<std::int64_t>(count)) return nullptr;
        return items[index];
    }

    std::uint32_t count = 0;
    Launcher** items = nullptr;
};
