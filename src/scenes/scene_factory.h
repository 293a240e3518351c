#pragma once

#include <cstdint>

class Scene;

// The game's scenes, by the choice the previous scene left in the context.
Scene* buildGameScene(std::int32_t nextScene, std::int32_t mode);
