// The vs-computer battle frame: one view over the whole window behind
// player 1, with the flash and both fighters' HUD over it.
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/views/battle_view.h"
#include "media/graphics/graphics_device.h"

void NpcBattleManager::drawWholeWorld(bool still)
{
    // The step has already placed the camera.
    beginWholeView(*device, *camera);
    drawWorld(*device, *stage, *drawList, still);
}

void NpcBattleManager::drawOneViewPanels()
{
    if (HudPanel* panel = fighters[0]->hud; panel != nullptr) {
        panel->drainLifeBar();
        panel->drawPlayerPanel();
    }
    if (HudPanel* panel = fighters[1]->hud; panel != nullptr) {
        panel->drainLifeBar();
        panel->drawOpponentBar();
    }
}

int NpcBattleManager::draw()
{
    if (!ready()) return 0;
    device->beginScene();
    drawWholeWorld(false);
    advanceFlash();
    drawOneViewPanels();
    presentFrame(*device);
    return 0;
}
