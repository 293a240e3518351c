/*
 * Runs the shared step without its camera and, unlike the one-view mode, reports a knock-out
 * through checkKo's return value.
 */
#include "battle/manager/versus_battle_manager.h"

#include "battle/fighter/player_actor.h"

int VersusBattleManager::update() { return step(false); }

int VersusBattleManager::checkKo()
{
    if (!ready()) return 0;
    if (fighters[0]->status.life > 0 && fighters[1]->status.life > 0) return 0;
    over = 1;
    return 1;
}
