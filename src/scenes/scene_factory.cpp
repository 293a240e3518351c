/*
 * Builds a new scene for the caller to own; the mode matters only for character selection, where
 * anything but two players gives the form against the computer, and an unknown choice gives null.
 */
#include "scenes/scene_factory.h"

#include "app/game_context.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/character_select/npc_character_select_scene.h"
#include "scenes/character_select/versus_character_select_scene.h"
#include "scenes/title/title_scene.h"

Scene* buildGameScene(std::int32_t nextScene, std::int32_t mode)
{
    switch (nextScene) {
    case SCENE_TITLE:
        return new TitleScene;
    case SCENE_CHARACTER_SELECT:
        if (mode == MODE_TWO_PLAYERS) return new VersusCharacterSelectScene;
        return new NpcCharacterSelectScene;
    case SCENE_BATTLE:
        return new BattleScene;
    default:
        return nullptr;
    }
}
