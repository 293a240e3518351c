// The frame's input bits become the fighter's action flags.
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"

namespace {

// Which flag each pair of held directions sets, first match.
struct DirectionRule {
    bool up, down, left, right;
    std::uint32_t flag;
};
// The diagonals have to stay ahead of the single directions: with up and right held, the plain
// forward rule would match as well, and the first match wins.
constexpr DirectionRule DIRECTION_RULES[] = {
    {true, false, false, true, ACTION_MOVE_FORWARD_RIGHT},
    {true, false, true, false, ACTION_MOVE_FORWARD_LEFT},
    {false, true, false, true, ACTION_MOVE_BACK_RIGHT},
    {false, true, true, false, ACTION_MOVE_BACK_LEFT},
    {true, false, false, false, ACTION_MOVE_FORWARD},
    {false, true, false, false, ACTION_MOVE_BACK},
    {false, false, true, false, ACTION_MOVE_LEFT},
    {false, false, false, true, ACTION_MOVE_RIGHT},
};

// Buttons that each set their own flag.
struct ButtonRule {
    std::uint32_t input;
    std::uint32_t flag;
};
constexpr ButtonRule BUTTON_RULES[] = {
    {INPUT_SHOT, ACTION_SHOT},   {INPUT_SPECIAL, ACTION_SPECIAL},       {INPUT_MELEE, ACTION_MELEE_PRESSED},
    {INPUT_SLOW, ACTION_SLOW},   {INPUT_SPELL_CARD, ACTION_SPELL_CARD}, {INPUT_SPELL_SELECT, ACTION_SPELL_SELECT},
};

bool matches(const DirectionRule& rule, bool up, bool down, bool left, bool right)
{
    // A rule names every direction it needs; the others do not matter.
    return (!rule.up || up) && (!rule.down || down) && (!rule.left || left) && (!rule.right || right);
}

}  // namespace

int PlayerActor::mapInputToActions()
{
    // Input is null until init succeeds, and such a fighter simply gets no new actions.
    if (input == nullptr) return 0;
    FlagSet& held = *input;
    FlagSet& flags = status.flags;
    bool pressed[INPUT_BIT_COUNT];
    for (std::uint32_t bit = 0; bit < INPUT_BIT_COUNT; ++bit) {
        // Each bit is copied before it is cleared, so a button that is not written again for the
        // next frame counts as released.
        pressed[bit] = held.test(bit);
        held.reset(bit);
    }

    // Opposite directions held together cancel out.
    const bool vertical = pressed[INPUT_UP] != pressed[INPUT_DOWN];
    // With up, left and right held, horizontal is false and up survives, so the result is plain
    // forward.
    const bool horizontal = pressed[INPUT_LEFT] != pressed[INPUT_RIGHT];
    const bool up = vertical && pressed[INPUT_UP];
    const bool down = vertical && pressed[INPUT_DOWN];
    const bool left = horizontal && pressed[INPUT_LEFT];
    const bool right = horizontal && pressed[INPUT_RIGHT];
    // At most one walking flag is set per call, and none when no direction is left after
    // cancelling.
    for (const DirectionRule& rule : DIRECTION_RULES) {
        if (matches(rule, up, down, left, right)) {
            flags.set(rule.flag);
            break;
        }
    }

    // The chain sets at most one of the three flags, so holding both turn keys snaps to the
    // opponent instead of turning.
    if (pressed[INPUT_TURN_RIGHT] && pressed[INPUT_TURN_LEFT]) flags.set(ACTION_FACE_OPPONENT);
    else if (pressed[INPUT_TURN_RIGHT]) flags.set(ACTION_TURN_RIGHT);
    else if (pressed[INPUT_TURN_LEFT]) flags.set(ACTION_TURN_LEFT);

    // Buttons are independent, so several flags can be set at once; conflicts are settled later,
    // as when runSpecialMotion gives way to a pending melee press.
    for (const ButtonRule& rule : BUTTON_RULES)
        if (pressed[rule.input]) flags.set(rule.flag);
    // Steps through the cards and returns to 0 after the last index.
    if (pressed[INPUT_SPELL_SELECT] && hud != nullptr)
        hud->selectedSpell = hud->selectedSpell < HUD_SPELL_COUNT - 1 ? hud->selectedSpell + 1 : 0;
    return 0;
}
