#pragma once

#include <cstdint>

class Scene;

// The game's scenes by the choice in the context.
Scene* buildScene(std::int32_t nextScene, std::int32_t mode);
