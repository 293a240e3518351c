/*
 * Supplies what pooled bullets share: battle links, a borrowed plane, drawing and the hit test.
 * setup has to come before takePlane, which draws on the linked stock. The plane then stays in
 * status until returnPlane or finish gives it back. finish also clears inUse, the sign for the
 * manager to release the bullet and drop it.
 */
#include "battle/bullets/bullet.h"

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "media/graphics/draw_list.h"

Bullet::Bullet() { clearLinks(); }

Bullet::~Bullet() { clearLinks(); }

// The draw list and status stay as they are, so a plane still held is not returned here.
void Bullet::clearLinks()
{
    graphicStock = nullptr;
    targetPose = nullptr;
    ownerPose = nullptr;
    knockback = 0;
    stagger = 0;
    inUse = 0;
    hittable = 1;
    flagOnHit.on = 0;
    flagOnHit.flag = 0;
}

int Bullet::init(const void*) { return -2; }
int Bullet::update() { return -2; }
int Bullet::release() { return -2; }

int Bullet::draw()
{
    BillboardQuad* quad = plane();
    if (quad == nullptr || drawList == nullptr) return -2;
    quad->setPosition(status.x, status.y, status.z);
    // Measured after the position is set, so the queued plane carries the distance of its new
    // place.
    quad->updateCameraDistance();
    drawList->add(quad);
    return -2;
}

// The two squares overlap strictly; heights are not compared.
bool Bullet::hitTest(float x, float, float z, float halfSize, float)
{
    if (hittable == 0) return false;
    return status.squareOverlaps(x, z, halfSize);
}

void Bullet::spawnHitEffect(EffectList*) {}

void Bullet::setup(DrawList* list, BulletGraphicStock* stock, PoseRecord* target, PoseRecord* owner)
{
    // Checked before clearLinks, so an incomplete call keeps the earlier links.
    if (list == nullptr || stock == nullptr || target == nullptr || owner == nullptr) return;
    clearLinks();
    drawList = list;
    graphicStock = stock;
    targetPose = target;
    ownerPose = owner;
}

BillboardQuad* Bullet::takePlane(std::uint32_t kind)
{
    BillboardQuad* quad = graphicStock != nullptr ? graphicStock->getPlaneOne(kind) : nullptr;
    status.graphic = quad;
    // Pointer and kind change together, so the kind never announces a quad that is not there.
    status.graphicKind = quad != nullptr ? GRAPHIC_QUAD : GRAPHIC_NONE;
    return quad;
}

void Bullet::returnPlane()
{
    // Clearing the flag is what frees the plane, so it has to happen before the link to it is
    // dropped.
    if (BillboardQuad* quad = plane()) quad->inUse = 0;
    status.graphic = nullptr;
    status.graphicKind = GRAPHIC_NONE;
}

void Bullet::finish()
{
    inUse = 0;
    returnPlane();
}
