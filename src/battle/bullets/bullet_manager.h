#pragma once

#include "battle/bullets/bullet.h"
#include "battle/bullets/slot_list.h"

class EffectList;
class PlayerActor;

// One player's live bullets.
class BulletManager : public SlotList<Bullet> {
public:
    int add(Bullet* bullet) { return addOrReport(bullet, "BulletManager OverMemory"); }
    // Every listed bullet moves once; those whose life ended leave the list.
    void updateAll();
    // Every listed bullet is queued for drawing, in slot order.
    void drawAll();
    // Every listed bullet that touches the target hits it and leaves the
    // list; nothing hits an invincible target (bullet_hits.cpp).
    void resolveHits(PlayerActor* target, EffectList* effects);
    // Every listed bullet back to its pool with its plane; the list is empty.
    void clearAll();
};
