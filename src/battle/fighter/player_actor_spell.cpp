// The spell card: the request, then the cut-in, pause, active and closing
// phases, which freeze both fighters at their edges.
#include <initializer_list>

#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "media/sound/sound_effect_bank.h"

namespace {

// The frame of the cut-in whose count plays the card's sound.
constexpr std::uint32_t CUTIN_SOUND_FRAME = 5;
constexpr std::uint32_t PAUSE_FRAMES = 60;
// Closing: the card's launcher is given up after this many frames, and
// both fighters move again after the last.
constexpr std::uint32_t CLOSING_RELEASE_FRAME = 30;
constexpr std::uint32_t CLOSING_LAST_FRAME = 90;

}  // namespace

// An accepted request stays set: the motion step turns it into the cut-in.
void PlayerActor::requestSpellCard()
{
    FlagSet& flags = status.flags;
    if (!flags.test(ACTION_SPELL_CARD)) return;
    if (flags.test(ACTION_SPELL_CUTIN) || flags.test(ACTION_SPELL_ACTIVE) || flags.test(ACTION_MELEE_PRESSED) ||
        flags.test(ACTION_MELEE_CHAIN)) {
        flags.reset(ACTION_SPELL_CARD);
        return;
    }
    // A selection outside the three cards selects none.
    const int card = hud != nullptr ? hud->selectedSpell : -1;
    if (card < 0 || card >= HUD_SPELL_COUNT || hud->spellAvailable[card] == 0) {
        flags.reset(ACTION_SPELL_CARD);
        return;
    }
    hud->spellAvailable[card] = 0;
    spellTimeLeft = hud->spellDuration[card];
    spellIndex = card;
    setFrozenOnBoth(true);
}

void PlayerActor::advanceSpellPhases()
{
    FlagSet& flags = status.flags;
    if (flags.test(ACTION_SPELL_CUTIN)) {
        if (++spellCounter == CUTIN_SOUND_FRAME) theSoundEffectBank().sounds[SE_SPELL_CARD].play(1);
    }
    if (flags.test(ACTION_SPELL_PAUSE)) {
        if (++spellCounter == PAUSE_FRAMES) {
            setFrozenOnBoth(false);
            flags.set(ACTION_SPELL_ACTIVE);
            flags.reset(ACTION_SPELL_PAUSE);
        }
    }
    if (flags.test(ACTION_SPELL_ACTIVE) && !flags.test(ACTION_SPELL_END)) {
        if (spellTimeLeft == 0) {
            flags.set(ACTION_SPELL_END);
            setFrozenOnBoth(true);
            spellCounter = 0;
        } else {
            --spellTimeLeft;
        }
    }
    if (flags.test(ACTION_SPELL_END)) {
        if (spellCounter > CLOSING_LAST_FRAME) {
            flags.reset(ACTION_SPELL_END);
            setFrozenOnBoth(false);
            spellCounter = 0;
            spellTimeLeft = 0;
            return;
        }
        if (spellCounter > CLOSING_RELEASE_FRAME) {
            flags.reset(ACTION_SPELL_ACTIVE);
            spellIndex = -1;
        }
        ++spellCounter;
    }
}

void PlayerActor::setFrozenOnBoth(bool frozen)
{
    for (PlayerActor* fighter : {this, opponent}) {
        if (fighter == nullptr) continue;
        if (frozen) fighter->status.flags.set(ACTION_FROZEN);
        else fighter->status.flags.reset(ACTION_FROZEN);
    }
}
