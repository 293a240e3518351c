/*
 * Fades a pillar in while it waits, then lets the inherited rise() carry it up.
 */
#include "characters/kesta/kesta_pillar_bullet.h"

#include "characters/kesta/kesta_kinds.h"
#include "characters/common/plane_colour.h"
#include "media/util/angle_functions.h"

int KestaPillarBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    place(*static_cast<const RisingBulletParams*>(params), KESTA_PLANE_PILLAR, DAMAGE);
    // Must follow place(), which sets the delay. A given delay of 0 becomes 40 waiting updates,
    // and 40 steps of 0.025 bring the alpha to about 1 as the rise begins.
    delay += FADE_FRAMES;
    alpha = 0;
    setPlaneAlpha(plane(), alpha);
    return 0;
}

int KestaPillarBullet::update()
{
    if (delay > 0) {
        if (alpha < 1.0f) {
            alpha += FADE_STEP;
            setPlaneAlpha(plane(), alpha);
        }
        --delay;
        return 0;
    }
    return rise(LIFETIME);
}

bool KestaPillarBullet::hitTest(float x, float y, float z, float halfSize, float height)
{
    return status.y + status.height > y && y + height > status.y &&
           distance2D(x, status.x, z, status.z) <= status.halfSize + halfSize;
}
