#pragma once

#include <cstdint>

class PlayerActor;

// What the computer opponent is doing, kept in its fighter's npcBehaviour.
enum NpcBehaviour : std::int32_t {
    NPC_WAIT = 0,
    NPC_SHOOT = 1,
    NPC_MOVE_LEFT = 2,
    NPC_MOVE_RIGHT = 3,
    NPC_MOVE_FORWARD = 4,
    NPC_MOVE_BACK = 5,
    NPC_SPECIAL = 6,
    NPC_SHOOT_LEFT = 7,
    NPC_SHOOT_RIGHT = 8,
    NPC_SHOOT_FORWARD = 9,
    NPC_SHOOT_BACK = 10,
    NPC_POWER_UP = 11,
};

inline constexpr std::int32_t NPC_BEHAVIOUR_COUNT = 12;

// The computer opponent: a small random behaviour machine that writes its
// fighter's input bits once per step, before either fighter moves. Its
// random choices come from the game's one sequence, so the order of every
// draw in a frame decides what it does.
class NpcController {
public:
    explicit NpcController(PlayerActor& driven) : fighter(driven) {}

    // One step; 0.
    int update();

private:
    void choose();
    void press(std::uint32_t bits);

    PlayerActor& fighter;
};
