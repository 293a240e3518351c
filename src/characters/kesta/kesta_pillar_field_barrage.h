#pragma once

#include <cstdint>

#include "battle/bullets/barrage.h"

// Spell card 2: ten rows of thirteen pillars that rise out of the ground
// ahead of the fighter, each row farther out, every pillar scattered a
// little in distance, direction and start by the run's random numbers.
class KestaPillarFieldBarrage : public Barrage {
public:
    static constexpr int ROWS = 10;
    static constexpr int COLUMNS = 13;
    static constexpr std::uint32_t BULLET_COUNT = ROWS * COLUMNS;
    static constexpr int NEAREST = 7;  // units ahead of the first row
    static constexpr int ROW_STEP = 10;
    static constexpr int DISTANCE_SCATTER = 6;
    static constexpr float FIRST_DIRECTION = -71;  // off the facing, the first column
    static constexpr int COLUMN_STEP = 13;         // degrees
    static constexpr int DIRECTION_SCATTER = 6;
    static constexpr int DELAY_SCATTER = 80;
    static constexpr float DEPTH = 7;  // below the fighter's feet
    static constexpr float RISE_SPEED = 0.05f;

    // Draws three random numbers per pillar, also for pillars the pool
    // could not give, so a run of random numbers always makes the same
    // field. 0 when it fired; -1 for a barrage without its owner's pose.
    int fire(int arg) override;
    int update() override { return updateWithEndSound(); }
};
