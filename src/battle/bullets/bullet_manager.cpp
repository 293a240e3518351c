/*
 * Moves and draws one player's listed bullets. A bullet out of use after its update is released
 * first and then loses its slot, without being deleted.
 */
#include "battle/bullets/bullet_manager.h"

void BulletManager::updateAll()
{
    for (std::uint32_t i = 0; i < capacity; ++i) {
        Bullet* bullet = slots[i];
        if (bullet == nullptr) continue;
        bullet->update();
        if (bullet->inUse != 0) continue;
        bullet->release();
        slots[i] = nullptr;
    }
}

void BulletManager::drawAll()
{
    for (std::uint32_t i = 0; i < capacity; ++i)
        if (slots[i] != nullptr) slots[i]->draw();
}
