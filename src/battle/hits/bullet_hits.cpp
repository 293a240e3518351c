#include "battle/hits/bullet_hits.h"

#include <initializer_list>

#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "media/util/angle_functions.h"

namespace {

// The bullet leaves its slot for its pool, its plane for the plane pool.
void takeBack(BulletManager& list, std::uint32_t slot)
{
    Bullet* bullet = list.slots[slot];
    bullet->finish();
    bullet->release();
    list.slots[slot] = nullptr;
}

}  // namespace

// Invincibility is looked at once: a knock-down by one bullet of the pass
// does not shield the target from the later ones, only from their reactions.
void BulletManager::resolveHits(PlayerActor* target, EffectList* effects)
{
    if (target == nullptr) return;
    StatusBlock& status = target->status;
    if (status.flags.test(ACTION_INVINCIBLE)) return;
    for (std::uint32_t i = 0; i < capacity; ++i) {
        Bullet* bullet = slots[i];
        if (bullet == nullptr) continue;
        if (!bullet->hitTest(status.x, status.y, status.z, status.halfSize, status.height)) continue;
        // The push leads away from the bullet; the target takes it at its next update.
        status.knockbackAngle = angleDeg(status.x, status.z, bullet->status.x, bullet->status.z);
        status.knockbackSpeed = bullet->knockback;
        status.stagger += static_cast<std::uint32_t>(bullet->stagger);
        status.life -= bullet->damage();
        if (target->hud != nullptr) target->hud->applyDamage(bullet->damage());
        // A number outside the flag set (a negative one included) sets nothing.
        if (bullet->flagOnHit.on != 0) status.flags.set(static_cast<std::uint32_t>(bullet->flagOnHit.flag));
        target->reactToHit();
        bullet->spawnHitEffect(effects);
        takeBack(*this, i);
    }
}

void BulletManager::clearAll()
{
    for (std::uint32_t i = 0; i < capacity; ++i)
        if (slots[i] != nullptr) takeBack(*this, i);
}

bool spellCutInRunning(const PlayerActor* player1, const PlayerActor* player2)
{
    for (const PlayerActor* fighter : {player1, player2})
        if (fighter != nullptr && fighter->status.flags.test(ACTION_SPELL_CUTIN)) return true;
    return false;
}

void clearShots(BulletManager* bullets, Barragemanager* barrages)
{
    if (bullets != nullptr) bullets->clearAll();
    if (barrages == nullptr) return;
    for (std::uint32_t i = 0; i < barrages->capacity; ++i) {
        if (barrages->slots[i] == nullptr) continue;
        barrages->slots[i]->active = 0;
        barrages->slots[i] = nullptr;
    }
}
