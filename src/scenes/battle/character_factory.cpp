/*
 * Maps a character id to its class, then allocates and sets up the object through one shared
 * template; the caller owns the result.
 */
#include "scenes/battle/character_factory.h"

#include <new>

#include "app/game_context.h"
#include "characters/dorvia/dorvia_character.h"
#include "characters/fiuna/fiuna_character.h"
#include "characters/kesta/kesta_character.h"
#include "characters/wenyo/wenyo_character.h"

namespace {

template <class T>
Character* setUpNew(const CharacterSetupArgs& args)
{
    T* character = new (std::nothrow) T;
    // A failed nothrow allocation skips the set-up and returns null, the same answer an unknown id
    // gets.
    if (character != nullptr) character->setup(args);
    return character;
}

}  // namespace

Character* buildCharacter(std::int32_t id, const CharacterSetupArgs& args)
{
    switch (id) {
    case CHARACTER_KESTA:
        return setUpNew<KestaCharacter>(args);
    case CHARACTER_DORVIA:
        return setUpNew<DorviaCharacter>(args);
    case CHARACTER_WENYO:
        return setUpNew<WenyoCharacter>(args);
    case CHARACTER_FIUNA:
        return setUpNew<FiunaCharacter>(args);
    default:
        return nullptr;
    }
}
