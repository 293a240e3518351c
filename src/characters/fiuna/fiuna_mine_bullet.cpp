#include "characters/fiuna/fiuna_mine_bullet.h"

#include "characters/common/plane_colour.h"
#include "characters/fiuna/fiuna_kinds.h"
#include "media/util/angle_functions.h"
#include "platform/crt/rand.h"

int FiunaMineBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    const auto& start = *static_cast<const MineBulletParams*>(params);
    takePlane(FIUNA_PLANE_MINE);
    // A radius below 1 would divide by zero; such a mine lands on the centre.
    const int radius = start.radius > 0 ? start.radius : 1;
    const int distance = plat::crt::rand() % radius;
    const int direction = plat::crt::rand() % 360;
    polarOffsetF(start.z, start.x, static_cast<float>(direction), static_cast<float>(distance), &status.z, &status.x);
    status.y = start.y;
    const int heading = plat::crt::rand() % 360;
    polarOffsetF(0, 0, static_cast<float>(heading), -DRIFT_SPEED, &vz, &vx);
    hittable = 0;
    delay = plat::crt::rand() % DELAY_SCATTER + MIN_DELAY;
    fade = 0;
    setPlaneAlpha(plane(), fade);
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    frameCounter = 0;
    return 0;
}

int FiunaMineBullet::update()
{
    if (delay > 0) {
        // Still and not yet counting: first fully shown, the update after
        // that dangerous.
        if (fade < 1.0f) {
            fade += FADE_STEP;
            setPlaneAlpha(plane(), fade);
        } else {
            setPlaneAlpha(plane(), 1.0f);
            hittable = 1;
        }
        --delay;
        return 0;
    }
    // A mine whose fade-in took its whole delay is dangerous from its drift on.
    hittable = 1;
    return moveStraight(LIFETIME);
}
