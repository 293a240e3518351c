/*
 * Logs each build request and answers a valid id with a small TestCharacter.
 */
#include "test_roster.h"

#include "app/game_context.h"
#include "test_descriptors.h"

Character* buildTestCharacter(std::int32_t id, const CharacterSetupArgs& args)
{
    const int call = static_cast<int>(builtCharacters.size());
    // Logged before the id check, so refused ids also count as calls for unsetCharacterCall.
    builtCharacters.push_back(BuiltCharacter{id, args});
    if (id < CHARACTER_KESTA || id > CHARACTER_FIUNA) return nullptr;
    auto* character = new TestCharacter(id == CHARACTER_FIUNA ? fiunaShaped(Pools::Few) : kestaShaped(Pools::Few));
    if (call != unsetCharacterCall) character->setup(args);
    return character;
}
