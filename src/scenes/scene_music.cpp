/*
 * Swaps the context's music stream for a new one, opened on the device's window, or on null
 * without a device.
 */
#include "scenes/scene_music.h"

#include "app/game_context.h"
#include "media/graphics/graphics_device.h"
#include "media/sound/music_stream.h"

namespace {

constexpr double MUSIC_LOOP_START = 0.02;

}  // namespace

void replaceSceneMusic(GameContext& context, const char* path)
{
    if (context.music != nullptr) {
        context.music->release();
        delete context.music;
    }
    context.music = new MusicStream;
    // The main window, which the device was made on.
    context.music->open(context.device != nullptr ? context.device->window : nullptr, path, MUSIC_LOOP_START);
    // Called whatever open returned, and the new stream stays in the context either way.
    context.music->play();
}
