#pragma once

struct GameContext;

inline constexpr int SCENE_STATE_ENTER = 0;
inline constexpr int SCENE_STATE_RUN = 1;
inline constexpr int SCENE_STATE_LEAVE = 2;
inline constexpr int SCENE_STATE_QUIT = 3;

// Every scene: enter loads what it draws, frame runs one frame (1 stay,
// 2 leave), leave releases what enter built. Leave must accept a scene that
// was never entered or whose enter stopped halfway.
class Scene {
public:
    virtual ~Scene() = default;
    virtual int enter(GameContext* context) = 0;
    virtual int frame() = 0;
    virtual int leave() = 0;
};
