#pragma once

// Where a player stands, rewritten after each of its fighter's updates;
// bullets and barrages read their owner's and their opponent's.
struct PoseRecord {
    float x = 0;
    float y = 0;
    float z = 0;
    float facing = 0;  // whole degrees, -180 to 180
};
