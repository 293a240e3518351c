#pragma once

#include "battle/manager/npc_battle_manager.h"

// Two players at one machine: the upper half of the window behind player 1,
// the lower half behind player 2, both fighters read from the devices.
class VersusBattleManager : public NpcBattleManager {
public:
    // The same step as the one-view battle without its camera: the split
    // screen places the camera while drawing.
    int update() override;
    // 1 when a life is gone, else 0.
    int checkKo() override;
    int readInput() override;
    int draw() override;

    // The camera of one half: 0 upper (player 1), 1 lower (player 2); any
    // other half does nothing. 0.
    int updateCamera(int half);
};
