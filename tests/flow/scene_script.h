#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/scene_machine.h"
#include "game_run.h"
#include "scene_name.h"

// The scenes by the names a script knows them by.
inline constexpr const char* TITLE = "TitleScene";
inline constexpr const char* NPC_SELECT = "NpcCharacterSelectScene";
inline constexpr const char* VERSUS_SELECT = "VersusCharacterSelectScene";
inline constexpr const char* BATTLE = "BattleScene";

// Scripts the keys by scene: each time a scene becomes current, or has run
// a number of its frames, the script holds keys from the frame about to be
// read. A battle that presents nothing yet still counts its frames here.
class SceneScript {
public:
    // (visit of the scene, 1 first; its frames run so far; the frame the
    // next poll reads) for each pass while the scene is current.
    using Step = std::function<void(int visit, int framesRun, std::uint64_t frame)>;

    explicit SceneScript(GameRun& game) : game_(game)
    {
        game_.host.win().onPump([this](std::uint64_t) { pass(); });
    }
    void on(const std::string& scene, Step step) { steps_[scene] = std::move(step); }
    void press(std::uint8_t key, std::uint64_t frame) { game_.pressKey(key, frame); }
    void hold(std::uint8_t key, std::uint64_t first, std::uint64_t last) { game_.holdKey(key, first, last); }
    // The scenes in the order they became current.
    const std::vector<std::string>& order() const { return order_; }

private:
    void pass()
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
        if (machine.state == 1) ++framesRun_;
    }

    GameRun& game_;
    std::map<std::string, Step> steps_;
    std::map<std::string, int> visits_;
    std::vector<std::string> order_;
    std::string current_;
    int framesRun_ = 0;
};
