/*
 * Places a bullet and steps it in x and z; y keeps its start value.
 */
#include "battle/bullets/straight_bullet.h"

int StraightBullet::moveStraight(std::uint32_t lifetime)
{
    // Tested before the count rises: with 300, the 302nd update begins at 301 and finishes.
    if (frameCounter > lifetime) finish();
    ++frameCounter;
    status.x += vx;
    status.z += vz;
    return 0;
}

void StraightBullet::start(const StraightBulletParams& params, std::uint32_t planeKind)
{
    takePlane(planeKind);
    status.x = params.x;
    status.y = params.y;
    status.z = params.z;
    vx = params.vx;
    vz = params.vz;
    frameCounter = 0;
}
