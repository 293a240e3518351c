#include "battle/items/item_drop.h"

#include "battle/fighter/action_flag.h"
#include "battle/fighter/player_actor.h"
#include "battle/items/body.h"
#include "battle/items/item_flag.h"

namespace {

Body* firstIdle(Body* bodies)
{
    for (std::uint32_t i = 0; i < ITEM_BODY_COUNT; ++i)
        if (!bodies[i].status.flags.test(ITEM_ACTIVE)) return &bodies[i];
    return nullptr;
}

}  // namespace

void dropItem(PlayerActor& fighter)
{
    FlagSet& flags = fighter.status.flags;
    if (!flags.test(ACTION_DROP_ITEM) || fighter.level <= 0 || fighter.items == nullptr) return;
    flags.reset(ACTION_DROP_ITEM);
    Body* body = firstIdle(fighter.items);
    if (body == nullptr) return;
    // An item flies along its facing, a model looks away from its heading:
    // turned round, the item leaves the model's front.
    body->drop(fighter.status.x, fighter.status.z, fighter.heading - 180.0f);
    --fighter.level;
}
