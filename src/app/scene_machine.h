#pragma once

#include <cstdint>

class Scene;
class Keyboard;
struct GameContext;

// Builds the scene that follows from the choice left in the context; null
// when it cannot be made.
using SceneFactory = Scene* (*)(std::int32_t nextScene, std::int32_t mode);

// Runs one scene at a time, one step per main-loop pass.
class SceneMachine {
public:
    // 0 to go on, -1 to end the program.
    int step();

    Scene* current = nullptr;
    int state = 0;
    GameContext* context = nullptr;
    Keyboard* keyboard = nullptr;  // read by the Escape test
    SceneFactory build = nullptr;
};

SceneMachine& theSceneMachine();
