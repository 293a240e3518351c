#pragma once

struct GameContext;

// Every scene's own looping theme: the stream the context holds is released
// first, so the last scene's music plays on until this one replaces it. A
// theme that cannot be opened leaves the scene silent.
void replaceSceneMusic(GameContext& context, const char* path);
