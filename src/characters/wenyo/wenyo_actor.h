#pragma once

#include "battle/fighter/player_actor.h"

class ModelInstance;

// The third character's fighter: the doll stands and turns with it, unlit
// like the body, and blinks with it. Shots and specials are the base ones.
class WenyoActor : public PlayerActor {
public:
    int placeModel() override;
    int draw(DrawList* list) override;

    // The set-up's link from the fighter to the doll it built.
    static void linkDoll(PlayerActor& actor, ModelInstance* doll);

    ModelInstance* companionModel = nullptr;  // the doll, not owned
};
