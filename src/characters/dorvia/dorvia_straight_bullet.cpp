/*
 * Moves a bullet's quad to the bullet, turns it and queues it; being static, it also serves ring
 * bullets, which have another base class.
 */
#include "characters/dorvia/dorvia_straight_bullet.h"

#include "battle/billboard_quad.h"
#include "media/graphics/draw_list.h"

int DorviaStraightBullet::drawSpinning(Bullet& bullet)
{
    BillboardQuad* quad = bullet.plane();
    if (quad == nullptr || bullet.drawList == nullptr) return -1;
    quad->setPosition(bullet.status.x, bullet.status.y, bullet.status.z);
    quad->rotateZ(SPIN_STEP, 1.0f);
    // Follows setPosition, as the distance depends on the quad's new place.
    quad->updateCameraDistance();
    bullet.drawList->add(quad);
    return 0;
}
