#pragma once

#include "media/sound/sound.h"
#include "platform/win/types.h"

// COM and the loader every Sound shares. False (after a message box owned by
// `owner`) when the loader cannot be made.
bool DirectAudioInit(plat::win::Window* owner);
void directAudioShutdown();
// Releases one effect; failures are reported in boxes owned by `owner`.
// The loaded flag stays as it is.
void DirectAudioRelease(Sound& sound, plat::win::Window* owner);
