/*
 * Each pump of the host window finds the current scene and calls the step scripted for it, with
 * the visit and frame counts kept here.
 */
#include "scene_script.h"

#include "app/scene_machine.h"
#include "scene_name.h"

SceneScript::SceneScript(GameRun& game) : game_(game)
{
    game_.host.win().onPump([this](std::uint64_t) { pass(); });
}

void SceneScript::pass()
{
    const SceneMachine& machine = theSceneMachine();
    const std::string scene = sceneName(machine.current);
    if (scene != current_) {
        current_ = scene;
        framesRun_ = 0;
        if (!scene.empty()) {
            ++visits_[scene];
            order_.push_back(scene);
        }
    }
    if (scene.empty()) return;
    auto step = steps_.find(scene);
    if (step != steps_.end()) step->second(visits_[scene], framesRun_, game_.host.clock().presents());
    // Counted after the step, so the first running pass reports 0.
    if (machine.state == 1) ++framesRun_;
}
