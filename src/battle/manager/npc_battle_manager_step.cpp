// The simulation step of both modes, the arena, the frame's drawables and
// the knock-out test.
#include <cmath>

#include "battle/billboard_quad.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/effects/effect_list.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/fighter/pose_record.h"
#include "battle/hits/bullet_hits.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/stages/stage.h"
#include "media/graphics/draw_list.h"

float poseFacing(float facing)
{
    // In floats throughout: a facing past the int range still has its remainder.
    float degrees = std::fmod(std::trunc(facing), 360.0f);
    if (degrees >= 180.0f)
        degrees -= 360.0f;
    else if (degrees <= -180.0f)
        degrees += 360.0f;
    return degrees;
}

namespace {

bool eitherHas(PlayerActor* const (&fighters)[2], ActionFlag flag)
{
    return fighters[0]->status.flags.test(flag) || fighters[1]->status.flags.test(flag);
}

void writePose(PoseRecord& pose, const PlayerActor& fighter)
{
    pose.x = fighter.status.x;
    pose.y = fighter.status.y;
    pose.z = fighter.status.z;
    pose.facing = poseFacing(fighter.status.facing);
}

float clamped(float value)
{
    if (value > ARENA_LIMIT) return ARENA_LIMIT;
    if (value < -ARENA_LIMIT) return -ARENA_LIMIT;
    return value;
}

void clampStatus(StatusBlock& status)
{
    // Height is free: items rise and fall, fighters stay on the ground.
    status.x = clamped(status.x);
    status.z = clamped(status.z);
}

}  // namespace

int NpcBattleManager::update() { return step(true); }

int NpcBattleManager::step(bool moveCamera)
{
    if (!ready()) return 0;
    readInput();

    const bool spellRunning = eitherHas(fighters, ACTION_SPELL_PAUSE) || eitherHas(fighters, ACTION_SPELL_ACTIVE);
    stage->setDark(spellRunning ? 1 : 0);
    stage->update();

    // Player 2 moves seeing player 1's new pose.
    for (int p = 0; p < 2; ++p) {
        fighters[p]->update();
        writePose(poses[p], *fighters[p]);
    }

    // The closing phase of a spell card holds every bullet still; they are
    // still drawn and can still hit.
    if (!eitherHas(fighters, ACTION_SPELL_END)) {
        for (int p = 0; p < 2; ++p) {
            if (barragemanagers[p] != nullptr) barragemanagers[p]->updateAll();
            if (bulletManagers[p] != nullptr) bulletManagers[p]->updateAll();
        }
    }
    effects->updateAll();
    updateItems();
    clampToArena();
    if (moveCamera) updateCamera();
    resolveBulletHits();
    submitVisuals();
    return 0;
}

void NpcBattleManager::updateItems()
{
    for (Body& item : items) {
        if (!item.status.flags.test(ITEM_ACTIVE)) continue;
        item.moveItem();
        // Both fighters may take the same item; either uses it up, even at
        // the top level.
        bool taken = false;
        for (PlayerActor* fighter : fighters) {
            const StatusBlock& f = fighter->status;
            if (!item.overlaps(f.x, f.y, f.z, f.halfSize, f.height)) continue;
            fighter->raiseLevel();
            taken = true;
        }
        if (taken) item.deactivate();
    }
}

void NpcBattleManager::clampToArena()
{
    if (!ready()) return;
    for (PlayerActor* fighter : fighters) clampStatus(fighter->status);
    for (Body& item : items) clampStatus(item.status);
}

void NpcBattleManager::resolveBulletHits()
{
    if (!ready()) return;
    // Nothing fired before a cut-in survives it, and nothing hits during it.
    if (spellCutInRunning(fighters[0], fighters[1]))
        for (int p = 0; p < 2; ++p) clearShots(bulletManagers[p], barragemanagers[p]);
    if (bulletManagers[0] != nullptr) bulletManagers[0]->resolveHits(fighters[1], effects.get());
    if (bulletManagers[1] != nullptr) bulletManagers[1]->resolveHits(fighters[0], effects.get());
}

void NpcBattleManager::submitVisuals()
{
    if (!ready()) return;
    for (int p = 0; p < 2; ++p) {
        fighters[p]->placeModel();
        fighters[p]->draw(drawList);
        if (bulletManagers[p] != nullptr) bulletManagers[p]->drawAll();
    }
    effects->drawAll();
    for (std::uint32_t k = 0; k < ITEM_BODY_COUNT; ++k) {
        BillboardQuad* quad = itemQuads[k].get();
        if (quad == nullptr || !items[k].status.flags.test(ITEM_ACTIVE)) continue;
        quad->setPosition(items[k].status.x, items[k].status.y, items[k].status.z);
        quad->updateCameraDistance();
        // A lying item spins about the vertical axis.
        quad->rotateY(2.0f, 1.0f);
        drawList->add(quad);
    }
}

int NpcBattleManager::checkKo()
{
    if (!ready()) return 0;
    if (fighters[0]->status.life <= 0 || fighters[1]->status.life <= 0) over = 1;
    return 0;
}

bool NpcBattleManager::runBout()
{
    if (over != 0) return false;
    update();
    checkKo();
    // The knock-out step is not shown as a battle frame.
    if (over != 0) return false;
    draw();
    return true;
}
