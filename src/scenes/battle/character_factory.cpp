#include "scenes/battle/character_factory.h"

#include <new>

#include "app/game_context.h"
#include "characters/dorvia/dorvia_character.h"

namespace {

template <class T>
Character* setUpNew(const CharacterSetupArgs& args)
{
    T* character = new (std::nothrow) T;
    if (character != nullptr) character->setup(args);
    return character;
}

}  // namespace

Character* buildCharacter(std::int32_t id, const CharacterSetupArgs& args)
{
    switch (id) {
    case CHARACTER_DORVIA:
        return setUpNew<DorviaCharacter>(args);
    // Not built yet: Dorvia fights in their place.
    case CHARACTER_KESTA:
    case CHARACTER_WENYO:
    case CHARACTER_FIUNA:
        return setUpNew<DorviaCharacter>(args);
    default:
        return nullptr;
    }
}
