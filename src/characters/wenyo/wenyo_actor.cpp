#include "characters/wenyo/wenyo_actor.h"

#include "media/graphics/model_instance.h"

int WenyoActor::placeModel()
{
    PlayerActor::placeModel();
    if (companionModel == nullptr) return 0;
    // Where the doll floats beside the body comes from its model file.
    companionModel->light.setLightingEnabled(0);
    companionModel->light.setLightEnabled(0);
    placeAtFighter(*companionModel);
    return 0;
}

int WenyoActor::draw(DrawList* list) { return queueFighter(list, companionModel); }

void WenyoActor::linkDoll(PlayerActor& actor, ModelInstance* doll) { static_cast<WenyoActor&>(actor).companionModel = doll; }
