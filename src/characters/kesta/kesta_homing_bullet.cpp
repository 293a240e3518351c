/*
 * Runs a homing bullet made of one head plane and three trail planes from the stock. init() places
 * it and fills the position history, update() fades it in and then turns, moves and records it,
 * and draw() places the planes from that state. The trails are read from the history at fixed
 * ages, so they follow the path actually flown. The trail planes are held by this class itself and
 * go back in release(), apart from the head.
 */
#include "characters/kesta/kesta_homing_bullet.h"

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/effects/standard_hit_effect.h"
#include "battle/fighter/pose_record.h"
#include "characters/kesta/kesta_kinds.h"
#include "characters/common/plane_colour.h"
#include "media/graphics/draw_list.h"
#include "media/util/angle_functions.h"

namespace {
// How much of the head's opacity each trail image keeps.
constexpr float TRAIL_FADE[KestaHomingBullet::TRAILS] = {1.0f, 0.7f, 0.3f};
// The history entry each trail image stands at.
constexpr int TRAIL_AGE[KestaHomingBullet::TRAILS] = {4, 9, 14};
// Thirty steps reach 0.99; the first flying update then sets the full 1.0.
constexpr float FADE_STEP = 0.033f;
constexpr float ROLL_STEP = 10.0f;
}  // namespace

int KestaHomingBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    const auto& start = *static_cast<const HomingBulletParams*>(params);
    takePlane(KESTA_PLANE_HOMING_HEAD);
    // A trail may be null when there is no stock, so the code that draws or returns trails checks
    // for it.
    for (BillboardQuad*& trail : trailPlanes)
        trail = graphicStock != nullptr ? graphicStock->getPlaneOne(KESTA_PLANE_HOMING_TRAIL) : nullptr;
    spinLeft = start.spinLeft;
    heading = start.heading;
    roll = 0;
    status.x = start.x;
    status.y = start.y;
    status.z = start.z;
    for (int k = 0; k < TRAILS; ++k) {
        trailX[k] = start.x;
        trailZ[k] = start.z;
    }
    // With the whole history at the start point, the trails wait there until real positions reach
    // their ages: the first leaves on the fifth flying update, the last on the fifteenth.
    for (int i = 0; i < HISTORY; ++i) {
        historyX[i] = start.x;
        historyZ[i] = start.z;
    }
    speed = SPEED;
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    frameCounter = 0;
    return 0;
}

int KestaHomingBullet::update()
{
    // The last update still runs through; only the head plane is gone.
    if (frameCounter > LIFETIME) finish();
    if (frameCounter < FADE_FRAMES) {
        ++frameCounter;
        setAlpha(static_cast<float>(frameCounter) * FADE_STEP);
        return 0;
    }
    setAlpha(1.0f);
    ++frameCounter;
    // Turn, move, remember: the step uses the new heading, and the history gets the position just
    // reached.
    turnTowardTarget();
    polarOffsetF(status.z, status.x, heading - DEGREES_180_F, speed, &status.z, &status.x);
    remember();
    return 0;
}

void KestaHomingBullet::setAlpha(float alpha)
{
    setPlaneAlpha(plane(), alpha);
    for (int k = 0; k < TRAILS; ++k) setPlaneAlpha(trailPlanes[k], alpha * TRAIL_FADE[k]);
}

// The heading is compared with the wanted one as a plain number, never
// wrapped into a half turn, so a bullet may turn the long way round.
void KestaHomingBullet::turnTowardTarget()
{
    if (targetPose == nullptr) return;
    const float toward = angleDeg(targetPose->x, targetPose->z, status.x, status.z);
    // Headings are stored half a turn away from the direction of travel, and update() takes the
    // 180 off again. A bearing of 30 gives a wanted heading of -150, and -150 - 180 = -330 is the
    // same direction as 30.
    const float wanted = toward < 0 ? toward + DEGREES_180_F : toward - DEGREES_180_F;
    // Whole-degree steps can swing about a fractional goal: from 10 toward 10.4 it goes to 11,
    // then back to 10.
    if (wanted > heading) heading += 1.0f;
    else if (wanted < heading) heading -= 1.0f;
}

void KestaHomingBullet::remember()
{
    // Shifting starts at the oldest entry, so each value is copied on before it is overwritten.
    for (int i = HISTORY - 1; i > 0; --i) {
        historyX[i] = historyX[i - 1];
        historyZ[i] = historyZ[i - 1];
    }
    historyX[0] = status.x;
    historyZ[0] = status.z;
    for (int k = 0; k < TRAILS; ++k) {
        trailX[k] = historyX[TRAIL_AGE[k]];
        trailZ[k] = historyZ[TRAIL_AGE[k]];
    }
}

int KestaHomingBullet::release()
{
    for (BillboardQuad*& trail : trailPlanes) {
        // Clearing inUse frees the quad for its pool; dropping the pointer keeps a second release
        // from freeing one that has since been taken by another bullet.
        if (trail != nullptr) trail->inUse = 0;
        trail = nullptr;
    }
    return 0;
}

int KestaHomingBullet::draw()
{
    BillboardQuad* planes[1 + TRAILS] = {plane(), trailPlanes[0], trailPlanes[1], trailPlanes[2]};
    if (planes[0] != nullptr) planes[0]->setPosition(status.x, status.y, status.z);
    for (int k = 0; k < TRAILS; ++k)
        if (trailPlanes[k] != nullptr) trailPlanes[k]->setPosition(trailX[k], status.y, trailZ[k]);
    const float spin = spinLeft != 0 ? 45.0f : 135.0f;
    for (BillboardQuad* quad : planes) {
        if (quad == nullptr) continue;
        quad->resetRotation();
        quad->rotateZ(roll, 1);
        quad->rotateX(90, 1);
        quad->rotateZ(spin, 1);
        quad->rotateY(45, 1);
    }
    // The roll advances per draw, not per update, so the bullet already spins while fading in. Ten
    // degrees a draw make a full turn in 36.
    roll += spinLeft != 0 ? ROLL_STEP : -ROLL_STEP;
    for (BillboardQuad* quad : planes)
        if (quad != nullptr) quad->updateCameraDistance();
    for (BillboardQuad* quad : planes)
        if (quad != nullptr && drawList != nullptr) drawList->add(quad);
    return -2;
}

void KestaHomingBullet::spawnHitEffect(EffectList* effects)
{
    spawnStandardHitEffect(effects, status.x, status.y, status.z);
}
