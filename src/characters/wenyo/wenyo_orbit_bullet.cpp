#include "characters/wenyo/wenyo_orbit_bullet.h"

#include "characters/common/orbit_bullet_params.h"
#include "characters/common/plane_colour.h"
#include "characters/wenyo/wenyo_kinds.h"

int WenyoOrbitBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    start(*static_cast<const OrbitBulletParams*>(params), WENYO_PLANE_ORBIT);
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    return 0;
}

int WenyoOrbitBullet::update()
{
    // The last update still runs through; only the plane is gone.
    if (frameCounter > LIFETIME) finish();
    ++frameCounter;
    // The angle moves on after the bullet is placed, so the first update
    // still stands at the start of the circle.
    placeOnRing();
    angle += angleStep;
    setPlaneAlpha(plane(), frameCounter < FADE_FRAMES ? static_cast<float>(frameCounter) * FADE_STEP : 1.0f);
    return 0;
}
