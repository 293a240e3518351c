#include "battle/input/npc_controller.h"

#include "battle/fighter/input_bit.h"
#include "battle/fighter/player_actor.h"
#include "platform/crt/rand.h"

namespace {

constexpr std::int32_t WAIT_STEPS = 60;
constexpr std::int32_t MOVE_LIMIT = 60;
// Shooting and specials are held three times as long as a move.
constexpr std::int32_t HOLD_LIMIT = 180;

constexpr std::uint32_t bit(InputBit input) { return 1u << input; }

constexpr std::uint32_t FACE = bit(INPUT_TURN_LEFT) | bit(INPUT_TURN_RIGHT);

struct Pressing {
    std::int32_t limit;
    std::uint32_t bits;
};

// What behaviours 1 to 10 press after their first frame, and for how long.
constexpr Pressing PRESSING[NPC_SHOOT_BACK + 1] = {
    {0, 0},  // waiting is not a pressing behaviour
    {HOLD_LIMIT, FACE | bit(INPUT_SHOT)},
    {MOVE_LIMIT, bit(INPUT_LEFT)},
    {MOVE_LIMIT, bit(INPUT_RIGHT)},
    {MOVE_LIMIT, bit(INPUT_UP)},
    {MOVE_LIMIT, bit(INPUT_DOWN)},
    {HOLD_LIMIT, FACE | bit(INPUT_SPECIAL)},
    {MOVE_LIMIT, bit(INPUT_LEFT) | bit(INPUT_SHOT)},
    {MOVE_LIMIT, bit(INPUT_RIGHT) | bit(INPUT_SHOT)},
    {MOVE_LIMIT, bit(INPUT_UP) | bit(INPUT_SHOT)},
    {MOVE_LIMIT, bit(INPUT_DOWN) | bit(INPUT_SHOT)},
};

}  // namespace

int NpcController::update()
{
    const std::int32_t c = fighter.npcCounter;
    switch (fighter.npcBehaviour) {
    case NPC_WAIT:
        if (c >= WAIT_STEPS) choose();
        break;
    case NPC_POWER_UP:
        // Only a fighter at the lowest level may power itself up, one time in five.
        if (fighter.level == 0 && plat::crt::rand() % 5 == 0) fighter.raiseLevel();
        choose();
        break;
    default:
        if (fighter.npcBehaviour < NPC_SHOOT || fighter.npcBehaviour > NPC_SHOOT_BACK) {
            choose();
        } else if (c == 1) {
            // Both turn buttons together: the fighter turns to its opponent on the spot.
            press(FACE);
        } else {
            const Pressing& pressing = PRESSING[fighter.npcBehaviour];
            if (c > pressing.limit)
                choose();
            else
                press(pressing.bits);
        }
        break;
    }
    ++fighter.npcCounter;
    return 0;
}

// A new behaviour starts in the next step; nothing is pressed in this one.
void NpcController::choose()
{
    fighter.npcCounter = 0;
    fighter.npcBehaviour = plat::crt::rand() % NPC_BEHAVIOUR_COUNT;
}

void NpcController::press(std::uint32_t bits)
{
    if (fighter.input == nullptr) return;
    for (std::uint32_t input = 0; input < INPUT_BIT_COUNT; ++input)
        if ((bits & (1u << input)) != 0) fighter.input->set(input);
}
