#include "scenes/battle/character_factory.h"

#include "app/game_context.h"
#include "characters/common/character.h"

Character* buildCharacter(std::int32_t id, const CharacterSetupArgs& args)
{
    static_cast<void>(args);
    if (id < CHARACTER_KESTA || id > CHARACTER_FIUNA) return nullptr;
    // No playable character is built yet: the battle goes back to the select.
    return nullptr;
}
