#pragma once

#include <string>

#include "audio/stereo.h"

namespace material {

inline constexpr int THEME_COUNT = 6;
// Where each theme's loop starts in its file: the streams jump back there.
inline constexpr float LOOP_START_SECONDS = 0.02f;

// The file names: title, select, then the four fighters' battle themes.
const char* themeFile(int index);
// The theme's file content: a short silence up to the loop point, then one
// seamless loop of at least 20 seconds.
Stereo themeAudio(int index);

}  // namespace material
