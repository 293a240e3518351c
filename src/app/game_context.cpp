/*
 * Fills the context with the shared services after freeing any music it still holds, or returns it
 * to its default values.
 */
#include "app/game_context.h"

#include "media/sound/music_stream.h"

void GameContext::init(GraphicsDevice* graphics, InputSystem* inputSystem, Camera* sharedCamera,
                       DrawList* sharedDrawList)
{
    // Has to come before clear(), which would drop the pointer without freeing the music.
    if (music != nullptr) {
        music->release();
        delete music;
    }
    clear();
    device = graphics;
    input = inputSystem;
    camera = sharedCamera;
    drawList = sharedDrawList;
}

void GameContext::clear() { *this = GameContext{}; }
