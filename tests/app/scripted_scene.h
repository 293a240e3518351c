/*
 * A scene for tests whose public fields decide what enter and frame return, while each call and
 * the destructor append a "name.event" line to the journal. The journal is held by reference, so
 * it must outlive the scene, destructor included.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game_context.h"
#include "app/scene.h"

// A scene that returns what its script says and writes down what happened
// to it in a shared journal.
class ScriptedScene final : public Scene {
public:
    ScriptedScene(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    ~ScriptedScene() override { journal_.push_back(name_ + ".delete"); }

    int enter(GameContext* context) override
    {
        context_ = context;
        journal_.push_back(name_ + ".enter");
        return enterResult;
    }
    int frame() override
    {
        ++frames;
        journal_.push_back(name_ + ".frame");
        // The hook sees the first frame as 1 and runs before the result is chosen, so it can still
        // change leaveOnFrame for this frame.
        if (onFrame) onFrame(frames, context_);
        return frames >= leaveOnFrame ? SCENE_STATE_LEAVE : SCENE_STATE_RUN;
    }
    int leave() override
    {
        journal_.push_back(name_ + ".leave");
        return SCENE_STATE_ENTER;
    }

    int enterResult = SCENE_STATE_RUN;
    int leaveOnFrame = 1 << 30;
    int frames = 0;
    std::function<void(int frame, GameContext* context)> onFrame;

private:
    std::string name_;
    std::vector<std::string>& journal_;
    GameContext* context_ = nullptr;
};
