#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/bullets/straight_bullet.h"
#include "characters/common/barrage_level.h"
#include "media/sound/sound_effect_bank.h"
#include "platform/fake/fake_host.h"

// A shot as a pattern describes it: `out` units from the fighter toward
// facing + side (negative: the other way), flying along facing + turn.
struct Lane {
    double side, out, turn;
};

using ShotLevel = BarrageLevel<Lane>;

// Each level fired once from a few poses on fresh pools: every shot starts
// on its lane at the fighter's height + 1.5 and flies at `speed` along it.
template <class Pools>
void expectEveryLevelOnItsLanes(const std::vector<ShotLevel>& levels, double speed)
{
    const PoseRecord poses[] = {{0, 0, 0, 0}, {5, 2, -3, 90}, {-1, 0, 4, -135}};
    for (const ShotLevel& level : levels) {
        for (const PoseRecord& pose : poses) {
            Pools pools;
            pools.owner = pose;
            auto barrage = fireOnce(pools, level);
            for (std::size_t i = 0; i < pools.listed(); ++i) {
                const Lane& lane = level.entries[i];
                auto* shot = static_cast<StraightBullet*>(pools.live.slots[i]);
                ASSERT_EQ(shot, barrage->bullets[i]);
                const double at = (pose.facing + lane.side) * RADIANS;
                const double along = (pose.facing + lane.turn) * RADIANS;
                SCOPED_TRACE(testing::Message() << level.name << " shot " << i << " facing " << pose.facing);
                EXPECT_NEAR(shot->status.x, pose.x + lane.out * std::sin(at), 1e-5);
                EXPECT_NEAR(shot->status.z, pose.z + lane.out * std::cos(at), 1e-5);
                EXPECT_FLOAT_EQ(shot->status.y, pose.y + 1.5f);
                EXPECT_NEAR(shot->vx, -speed * std::sin(along), 1e-6);
                EXPECT_NEAR(shot->vz, -speed * std::cos(along), 1e-6);
                EXPECT_NE(shot->plane(), nullptr);
            }
        }
    }
}

// One sound per firing of each level, heard three times, whatever the
// number of shots.
template <class Pools>
void expectOneShotSoundAFiring(const std::vector<ShotLevel>& levels, plat::fake::FakeHost& host)
{
    for (const ShotLevel& level : levels) {
        Pools pools;
        auto barrage = level.make(pools);
        const std::size_t before = host.dmusic().plays().size();
        barrage->fire(0);
        const auto plays = host.dmusic().plays();
        ASSERT_EQ(plays.size(), before + 1) << level.name;
        EXPECT_EQ(plays.back().segment, theSoundEffectBank().sounds[SE_SHOT].segment);
        EXPECT_EQ(plays.back().repeats, 2u);
    }
}
