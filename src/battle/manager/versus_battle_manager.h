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
    int frame() override;

    // The camera of one half: 0 upper (player 1), 1 lower (player 2); any
    // other half does nothing. 0.
    int updateCamera(int half);

private:
    // How a half treats the frame's draw list.
    enum class HalfList {
        // Drawn still in the order the step queued it.
        QUEUED,
        // Sorted again for this half's camera and drawn still.
        RESORTED,
        // Sorted again, drawn with the animation advancing, then emptied.
        RESORTED_AND_EMPTIED,
    };
    // One half's camera, world, flash, divider and panel; the upper half
    // moves the flash on, the lower half only shows it again.
    void drawHalf(int half, HalfList list);
    // The divider's part of one half.
    void drawDivider(int half);
    void drawHalfResult(int half);
    void drawSplitResult();
};
