// The double-tap dash: a direction pressed again soon after its release.
#include "battle/fighter/action_flag.h"
#include "battle/fighter/fighter_flags.h"
#include "battle/fighter/player_actor.h"

namespace {

// Frames after a release in which a matching press starts the dash, and
// the value the window holds while the first press lasts.
constexpr std::uint32_t DASH_WINDOW = 30;

// The forward, back, right and left parts of each walking direction, in
// flag order.
struct DirectionParts {
    std::uint8_t forward, back, right, left;
};
constexpr DirectionParts DIRECTION_PARTS[ACTION_DIRECTION_COUNT] = {
    {1, 0, 1, 0},  // forward-right
    {1, 0, 0, 1},  // forward-left
    {0, 1, 1, 0},  // back-right
    {0, 1, 0, 1},  // back-left
    {1, 0, 0, 0},  // forward
    {0, 0, 1, 0},  // right
    {0, 1, 0, 0},  // back
    {0, 0, 0, 1},  // left
};

}  // namespace

void PlayerActor::detectDash()
{
    FlagSet& flags = status.flags;
    const int direction = firstDirection(flags);
    if (flags.test(ACTION_DASH)) {
        if (direction >= 0) return;
        flags.reset(ACTION_DASH);
        dashWindow = 0;
        dashForward = dashBack = dashRight = dashLeft = 0;
        return;
    }
    if (direction < 0) {
        if (dashWindow != 0) --dashWindow;
        else dashForward = dashBack = dashRight = dashLeft = 0;
        return;
    }
    const DirectionParts& parts = DIRECTION_PARTS[direction];
    if (dashWindow == 0 || dashWindow == DASH_WINDOW) {
        dashForward = parts.forward;
        dashBack = parts.back;
        dashRight = parts.right;
        dashLeft = parts.left;
        dashWindow = DASH_WINDOW;
        return;
    }
    // Inside the window the remembered direction and the count stay.
    if ((parts.forward && dashForward) || (parts.back && dashBack) || (parts.right && dashRight) ||
        (parts.left && dashLeft))
        flags.set(ACTION_DASH);
}
