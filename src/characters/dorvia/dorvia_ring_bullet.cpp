/*
 * Moves a special's bullet through two phases chosen by frameCounter: circling the owner while it
 * fades in, then free flight from the point where the ring left it.
 */
#include "characters/dorvia/dorvia_ring_bullet.h"

#include "characters/common/orbit_bullet_params.h"
#include "characters/common/plane_colour.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "media/util/angle_functions.h"

int DorviaRingBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    start(*static_cast<const OrbitBulletParams*>(params), DORVIA_PLANE_RING);
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    return 0;
}

int DorviaRingBullet::update()
{
    // The last update still runs through; only the plane is gone.
    if (frameCounter > LIFETIME) finish();
    if (frameCounter < ORBIT_FRAMES) {
        ++frameCounter;
        // The counter has already gone up, so the last circling update gives 30 * 0.033 = 0.99,
        // and the flight phase sets full opacity.
        setPlaneAlpha(plane(), static_cast<float>(frameCounter) * FADE_STEP);
        placeOnRing();
        angle += angleStep;
        return 0;
    }
    setPlaneAlpha(plane(), 1.0f);
    ++frameCounter;
    // Exact radii: the rings are made with these very values.
    if (radius == INNER_RADIUS) angle += CURVE;
    if (radius == MIDDLE_RADIUS) angle -= CURVE;
    // Start and result are the same point, so each update adds 0.4 units along the current angle.
    // A radius of 4.0 matches neither test above and keeps its line.
    polarOffsetF(status.z, status.x, angle, FLIGHT_SPEED, &status.z, &status.x);
    return 0;
}

int DorviaRingBullet::draw() { return DorviaStraightBullet::drawSpinning(*this); }
