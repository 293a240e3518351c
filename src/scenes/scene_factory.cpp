#include "scenes/scene_factory.h"

#include "app/game_context.h"
#include "scenes/title/title_scene.h"

Scene* buildGameScene(std::int32_t nextScene, std::int32_t)
{
    switch (nextScene) {
    case SCENE_TITLE:
        return new TitleScene;
    default:
        // Not built yet: the machine runs on without a scene.
        return nullptr;
    }
}
