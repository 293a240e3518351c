#include "battle/bullets/straight_bullet.h"

int StraightBullet::moveStraight()
{
    if (frameCounter > LIFETIME) finish();
    ++frameCounter;
    status.x += vx;
    status.z += vz;
    return 0;
}
