// Where each mode's fighters get their input bits, at the start of a step.
#include "battle/fighter/player_actor.h"
#include "battle/input/npc_controller.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "media/input/key_binding.h"

namespace {

// Polls the shared devices through the fighter's binding, then maps it.
void readDevices(PlayerActor& fighter)
{
    if (fighter.binding != nullptr) fighter.binding->poll();
    fighter.readBinding();
}

}  // namespace

int NpcBattleManager::readInput()
{
    if (!ready()) return 0;
    readDevices(*fighters[0]);
    // Player 2's own binding is never read against the computer.
    NpcController(*fighters[1]).update();
    return 0;
}

int VersusBattleManager::readInput()
{
    if (!ready()) return 0;
    // Player 2 reads the devices polled again, at most one poll newer.
    readDevices(*fighters[0]);
    readDevices(*fighters[1]);
    return 0;
}
