/*
 * Makes the fighter through the descriptor's factory, lends it the model instance built in an
 * earlier step, gives it its starting numbers, then adds the circle and, last, a companion that
 * has a model to show.
 */
#include "battle/fighter/player_actor.h"
#include "characters/common/companion_block.h"
#include "characters/common/setup_context.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"

void buildFighter(SetupContext& c)
{
    const CharacterDescriptor& d = c.data;
    Character& ch = c.character;
    ch.actor.reset(d.actorClass != nullptr ? d.actorClass() : nullptr);
    PlayerActor* actor = ch.actor.get();
    if (actor == nullptr) return;
    actor->init(c.args.keyBinding);
    // The character keeps ownership and the fighter only borrows the pointer; without an instance
    // its graphic fields stay as init left them.
    if (ch.modelInstance != nullptr) {
        actor->status.graphic = ch.modelInstance.get();
        actor->status.graphicKind = GRAPHIC_MODEL;
    }
    actor->status.speed = d.walkSpeed;
    actor->status.turnSpeed = d.turnSpeed;
    // Both follow the walk speed: 0.2 gives 0.1 slow and 0.4 dashing.
    actor->slowSpeed = d.walkSpeed * 0.5f;
    actor->dashSpeed = d.walkSpeed * 2.0f;
    actor->status.halfSize = 0.5f;
    actor->status.height = 1.5f;
    actor->status.life = 10000;
    actor->status.power = d.power;

    actor->buildCircle(d.circlePath, d.circleSide, c.args.device, c.args.camera);

    // A companion whose model did not load is none: the fighter is placed
    // and drawn alone.
    ModelInstance* companion = c.companion != nullptr ? c.companion->companionInstance.get() : nullptr;
    // An instance can exist without a loaded model, so the pointer alone proves nothing.
    const bool shown = companion != nullptr && companion->motionTable != nullptr &&
                       companion->motionTable->currentModel() != nullptr;
    if (shown && d.linkCompanion != nullptr) d.linkCompanion(*actor, companion);
}
