#pragma once

#include <cstddef>
#include <cstdint>

#include "battle/bullets/bullet.h"
#include "characters/common/bullet_pools.h"
#include "platform/fake/fake_host.h"

// What the player's list did with a bullet until it let it go.
struct BulletLife {
    int updates = 0;
    int draws = 0;              // planes queued, over all the frames
    bool hitEveryFrame = true;  // where it stood, after each update
};

// Frame after frame the list is updated and drawn until nothing is listed
// (at most `limit` frames).
BulletLife followUntilDelisted(BulletPools& pools, Bullet& bullet, int limit = 1000);

// A bullet's life as it should be: the updates until the list lets it go,
// the planes it draws over them, and the missing planes its init reports.
struct ExpectedLife {
    int updates;
    int draws;
    std::size_t messages;
};

// A bullet of the kind taken from the stock, initialised with `params`,
// listed and followed to its end: a missing plane is reported by the plane
// stock and leaves it without a graphic; it is hittable all along, then it
// and every plane are free and nothing more is reported.
void expectWholeLife(plat::fake::FakeHost& host, BulletPools& pools, std::uint32_t kind, const void* params,
                     const ExpectedLife& expected);
