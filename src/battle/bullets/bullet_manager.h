#pragma once

#include "battle/bullets/bullet.h"
#include "battle/bullets/slot_list.h"

// One player's live bullets.
class BulletManager : public SlotList<Bullet> {
public:
    int add(Bullet* bullet) { return addOrReport(bullet, "BulletManager OverMemory"); }
    // Every listed bullet moves once; those whose life ended leave the list.
    void updateAll();
    // Every listed bullet is queued for drawing, in slot order.
    void drawAll();
};
