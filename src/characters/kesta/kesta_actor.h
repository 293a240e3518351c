#pragma once

#include "battle/fighter/player_actor.h"

class ModelInstance;

// The first character's fighter: its special button fires the running
// card's barrage, and it carries the orb, which stands and turns with it,
// lit from above, and blinks with it.
class KestaActor : public PlayerActor {
public:
    // The special of the level, or during a card the card's barrage; the
    // cards' own operations are never reached.
    int fireSpecial() override;
    int placeModel() override;
    int draw(DrawList* list) override;

    // The set-up's link from the fighter to the orb it built.
    static void linkOrb(PlayerActor& actor, ModelInstance* orb);

    ModelInstance* companionModel = nullptr;  // the orb, not owned
};
