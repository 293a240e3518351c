/*
 * Carries a firing pattern from its links to its end. setup comes first; a derived fire then calls
 * takeBullets, places the bullets and calls listBullets. An ending used as the update clears
 * active, which makes the manager drop the barrage. The base operations do nothing and return -2.
 */
#include "battle/bullets/barrage.h"

#include <new>

#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/bullet_stock.h"
#include "media/sound/sound_effect_bank.h"

int Barrage::fire(int) { return -2; }
int Barrage::update() { return -2; }
int Barrage::release() { return -2; }

void Barrage::clear()
{
    bulletManager = nullptr;
    stock = nullptr;
    targetPose = nullptr;
    ownerPose = nullptr;
    count = 0;
    bullets.reset();
    active = 0;
    endDelay = 0;
}

int Barrage::setup(BulletStock* bulletStock, BulletManager* manager, PoseRecord* target, PoseRecord* owner,
                   std::uint32_t n)
{
    if (bulletStock == nullptr || manager == nullptr || target == nullptr || owner == nullptr) return -1;
    // The links are checked before this, so a refused call leaves the old set-up whole. Clearing
    // also frees an earlier table.
    clear();
    // The empty parentheses zero the table, so its entries are null until takeBullets fills them.
    bullets.reset(new (std::nothrow) Bullet* [n]());
    // Without its table the barrage must not believe it has bullets.
    if (bullets == nullptr) return -2;
    count = n;
    stock = bulletStock;
    bulletManager = manager;
    targetPose = target;
    ownerPose = owner;
    return 0;
}

int Barrage::updateImmediateEnd()
{
    active = 0;
    return 0;
}

int Barrage::updateWithEndSound()
{
    // With a delay of 20, twenty calls count down and the twenty-first plays the sound and ends
    // the barrage.
    if (endDelay != 0) {
        --endDelay;
        return 0;
    }
    theSoundEffectBank().sounds[SE_SPECIAL].play(1);
    active = 0;
    return 0;
}

void Barrage::takeBullets(std::uint32_t kind)
{
    for (std::uint32_t i = 0; i < count; ++i) bullets[i] = stock != nullptr ? stock->getBullet(kind) : nullptr;
}

void Barrage::listBullets()
{
    if (bulletManager == nullptr) return;
    for (std::uint32_t i = 0; i < count; ++i)
        if (bullets[i] != nullptr) bulletManager->add(bullets[i]);
}
