#pragma once

#include <cstdint>
#include <vector>

#include "app/scene_machine.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "battle/manager/npc_battle_manager.h"
#include "characters/common/character.h"
#include "media/graphics/camera.h"
#include "scenes/battle/battle_scene.h"

// What a render test reads of the running bout between two steps.

inline BattleScene* currentBattle() { return dynamic_cast<BattleScene*>(theSceneMachine().current); }

inline NpcBattleManager* battleManager(const BattleScene& battle)
{
    return dynamic_cast<NpcBattleManager*>(battle.manager);
}

inline PlayerActor& fighter(const BattleScene& battle, int player) { return *battle.characters[player]->actor; }

// The bullets a player has in the air.
inline std::vector<const Bullet*> liveBullets(const BattleScene& battle, int player)
{
    std::vector<const Bullet*> out;
    const BulletManager* list = battle.bulletManagers[player];
    for (std::uint32_t i = 0; i < list->capacity; ++i)
        if (list->slots[i] != nullptr) out.push_back(list->slots[i]);
    return out;
}

// A life taken away as a finishing hit would take it: the fighter's life
// and the solid part of its bar drop together, the trailing part follows.
inline void knockOut(PlayerActor& fighter)
{
    fighter.hud->applyDamage(fighter.hud->lifeTarget);
    fighter.status.life = 0;
}

struct ScreenPoint {
    float x, y;
    bool visible;  // in front of the eye and inside the viewport
};

// Where a world point lands in the window through the camera as it stands
// and the given viewport.
inline ScreenPoint project(const Camera& camera, float left, float top, float width, float height, float x, float y,
                           float z)
{
    const float in[4] = {x, y, z, 1.0f};
    float viewed[4] = {};
    float clip[4] = {};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) viewed[c] += in[r] * camera.view.m[r][c];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) clip[c] += viewed[r] * camera.projection.m[r][c];
    if (clip[3] <= 0.0f) return {0, 0, false};
    const float sx = left + (clip[0] / clip[3] + 1.0f) * 0.5f * width;
    const float sy = top + (1.0f - clip[1] / clip[3]) * 0.5f * height;
    const bool inside = sx >= left && sx < left + width && sy >= top && sy < top + height && clip[2] >= 0.0f &&
                        clip[2] <= clip[3];
    return {sx, sy, inside};
}
