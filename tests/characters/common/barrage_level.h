#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "characters/common/bullet_pools.h"

inline constexpr double RADIANS = 3.14159265358979 / 180;

// One power level's barrage and what each of its bullets should be, in
// firing order.
template <class Entry>
struct BarrageLevel {
    const char* name;
    std::function<std::unique_ptr<Barrage>(BulletPools&)> make;
    std::vector<Entry> entries;
};

// The level's barrage on the pools, fired once from the owner's pose; every
// bullet must be listed, in slot order.
template <class Entry>
std::unique_ptr<Barrage> fireOnce(BulletPools& pools, const BarrageLevel<Entry>& level)
{
    auto barrage = level.make(pools);
    EXPECT_EQ(barrage->count, level.entries.size()) << level.name;
    EXPECT_EQ(barrage->fire(0), 0) << level.name;
    EXPECT_EQ(pools.listed(), level.entries.size()) << level.name;
    return barrage;
}
