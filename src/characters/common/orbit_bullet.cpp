/*
 * Starts a bullet on a circle around its owner and computes its place there. start must store
 * angle and radius before placeOnRing reads them.
 */
#include "characters/common/orbit_bullet.h"

#include "battle/effects/standard_hit_effect.h"
#include "battle/fighter/pose_record.h"
#include "characters/common/orbit_bullet_params.h"
#include "media/util/angle_functions.h"

void OrbitBullet::spawnHitEffect(EffectList* effects)
{
    spawnStandardHitEffect(effects, status.x, status.y, status.z);
}

void OrbitBullet::start(const OrbitBulletParams& params, std::uint32_t planeKind)
{
    takePlane(planeKind);
    angle = params.angle;
    angleStep = params.angleStep;
    radius = params.radius;
    // The height is set only here, as placeOnRing changes just z and x.
    if (ownerPose != nullptr) status.y = ownerPose->y + HEIGHT;
    placeOnRing();
    frameCounter = 0;
}

void OrbitBullet::placeOnRing()
{
    // Without an owner the position stays as it was.
    if (ownerPose == nullptr) return;
    polarOffsetF(ownerPose->z, ownerPose->x, angle, radius, &status.z, &status.x);
}
