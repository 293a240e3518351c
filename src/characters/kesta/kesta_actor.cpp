/*
 * Picks which launcher a special fires and keeps the orb placed and drawn with the body; until
 * linkOrb has set the pointer, placeModel handles the body alone.
 */
#include "characters/kesta/kesta_actor.h"

#include "battle/bullets/launcher.h"
#include "media/graphics/model_instance.h"

int KestaActor::fireSpecial()
{
    // A spellIndex of -1 means no card is running, so level picks the launcher; a null launcher
    // fires nothing and the result is still 0.
    const bool card = spellIndex != -1;
    if (Launcher* launcher = card ? spellLaunchers.at(spellIndex) : specialLaunchers.at(level)) launcher->launch();
    return 0;
}

int KestaActor::placeModel()
{
    PlayerActor::placeModel();
    if (companionModel == nullptr) return 0;
    // Unlike the body, the orb is lit from straight above with a light grey
    // ambient.
    Light& light = companionModel->light;
    light.setLightingEnabled(1);
    light.setLightEnabled(1);
    light.setDirectional(0.0f, -1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    light.setAmbient(0xEEEEEEEE);
    placeAtFighter(*companionModel);
    return 0;
}

int KestaActor::draw(DrawList* list) { return queueFighter(list, companionModel); }

// The static_cast is unchecked, so actor must really be a KestaActor.
void KestaActor::linkOrb(PlayerActor& actor, ModelInstance* orb) { static_cast<KestaActor&>(actor).companionModel = orb; }
