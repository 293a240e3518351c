/*
 * Turns the buttons of one player into input bits for the frame. Each table row pairs a button
 * with the way it is read and the bit it raises, and readBinding walks the rows from top to
 * bottom. Bits are set here but not cleared, so a button that is up leaves its bit as it was.
 */
#include "battle/fighter/input_bit.h"
#include "battle/fighter/player_actor.h"
#include "media/input/key_binding.h"

namespace {

enum class Read { HELD, PRESS };

struct Mapping {
    std::int32_t button;
    Read read;
    InputBit bit;
};

// Read in this order, each once per frame: a press edge counts the hold.
constexpr Mapping MAPPINGS[] = {
    {BUTTON_SPELL_CARD, Read::HELD, INPUT_SPELL_CARD},
    {BUTTON_MELEE, Read::PRESS, INPUT_MELEE},
    {BUTTON_SPECIAL, Read::HELD, INPUT_SPECIAL},
    {BUTTON_SHOT, Read::HELD, INPUT_SHOT},
    {BUTTON_TURN_LEFT, Read::HELD, INPUT_TURN_LEFT},
    {BUTTON_TURN_RIGHT, Read::HELD, INPUT_TURN_RIGHT},
    {BUTTON_SLOW, Read::HELD, INPUT_SLOW},
    {BUTTON_SPELL_SELECT, Read::PRESS, INPUT_SPELL_SELECT},
    {BUTTON_UP, Read::HELD, INPUT_UP},
    {BUTTON_RIGHT, Read::HELD, INPUT_RIGHT},
    {BUTTON_DOWN, Read::HELD, INPUT_DOWN},
    {BUTTON_LEFT, Read::HELD, INPUT_LEFT},
};

}  // namespace

void PlayerActor::readBinding()
{
    // Without a binding or an input set, no button is polled and no bit changes.
    if (binding == nullptr || input == nullptr) return;
    for (const Mapping& mapping : MAPPINGS) {
        const bool on = mapping.read == Read::PRESS ? binding->pressed(mapping.button) : binding->isDown(mapping.button);
        if (on) input->set(mapping.bit);
    }
}
