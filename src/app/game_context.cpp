#include "app/game_context.h"

void GameContext::init(GraphicsDevice* graphics, InputSystem* inputSystem, Camera* sharedCamera,
                       DrawList* sharedDrawList)
{
    clear();
    device = graphics;
    input = inputSystem;
    camera = sharedCamera;
    drawList = sharedDrawList;
}

void GameContext::clear() { *this = GameContext{}; }
