#pragma once

#include "battle/bullets/bullet.h"
#include "characters/common/bullet_pools.h"

// What the player's list did with a bullet until it let it go.
struct BulletLife {
    int updates = 0;
    int draws = 0;              // planes queued, over all the frames
    bool hitEveryFrame = true;  // where it stood, after each update
};

// Frame after frame the list is updated and drawn until nothing is listed
// (at most `limit` frames).
BulletLife followUntilDelisted(BulletPools& pools, Bullet& bullet, int limit = 1000);
