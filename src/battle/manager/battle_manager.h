#pragma once

// One bout between two fighters, run by the battle scene once per frame.
// The operations keep this order: other code relies on it.
class BattleManager {
public:
    // The scene frees its manager through this base.
    virtual ~BattleManager() = default;

    // One simulation step; 0.
    virtual int update() = 0;
    // Marks the bout over once a life is gone.
    virtual int checkKo() = 0;
    // Both fighters' input bits for the step; 0.
    virtual int readInput() = 0;
    // Renders and presents the step; 0.
    virtual int draw() = 0;
    // The whole scene frame: the step and its drawing while the bout runs,
    // from the knock-out on the result screen. 0, or 1 in the frame in which
    // a player presses START on the result screen: the bout is done.
    virtual int frame() = 0;
};
