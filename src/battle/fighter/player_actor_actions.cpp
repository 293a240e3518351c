// The fighter's stateful actions, in the order they are decided each
// frame: freeze, dash, special motion, spell card, melee chain.
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/fighter_flags.h"
#include "battle/fighter/player_actor.h"

namespace {

// The frames of the special motion: it ends in the frame that finds this.
constexpr std::uint32_t SPECIAL_MOTION_LAST_FRAME = 40;

}  // namespace

int PlayerActor::processActions()
{
    FlagSet& flags = status.flags;
    if (flags.test(ACTION_FROZEN)) {
        // Cuts a running lunge or one of the first two strikes too.
        clearFlagRange(flags, ACTION_MOVE_FORWARD_RIGHT, ACTION_MELEE_HIT2);
        clearFlags(flags, {ACTION_SLOW, ACTION_DASH, ACTION_SPELL_CARD});
    }
    if (!flags.test(ACTION_SLOW)) detectDash();
    runSpecialMotion();
    requestSpellCard();
    advanceSpellPhases();
    if (flags.test(ACTION_SPECIAL_MOTION) || flags.test(ACTION_SPECIAL)) flags.reset(ACTION_MELEE_PRESSED);
    runMeleeChain();
    return 0;
}

// The special button starts the motion when its launcher is ready; the
// motion itself fires nothing, a held button fires during it.
void PlayerActor::runSpecialMotion()
{
    FlagSet& flags = status.flags;
    if (flags.test(ACTION_SPECIAL_MOTION)) {
        if (status.counter < SPECIAL_MOTION_LAST_FRAME) {
            ++status.counter;
        } else {
            wantedMotion = MOTION_IDLE;
            flags.reset(ACTION_SPECIAL_MOTION);
            status.counter = 0;
        }
        return;
    }
    if (!flags.test(ACTION_SPECIAL)) return;
    flags.reset(ACTION_SPECIAL);
    if (flags.test(ACTION_MELEE_PRESSED) || flags.test(ACTION_MELEE_CHAIN)) return;
    const Launcher* launcher = specialLauncher();
    if (launcher != nullptr && launcher->cooldown == 0) {
        flags.set(ACTION_SPECIAL_MOTION);
        status.counter = 0;
    }
}

// While a card runs its launcher stands in for the special of the level.
Launcher* PlayerActor::specialLauncher() const
{
    if (status.flags.test(ACTION_SPELL_ACTIVE)) return spellLaunchers.at(spellIndex);
    return specialLaunchers.at(level);
}
