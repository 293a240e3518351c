#include "app/scene_factory.h"

// No scene of the game exists yet: the machine runs without a current scene.
Scene* buildScene(std::int32_t, std::int32_t) { return nullptr; }
