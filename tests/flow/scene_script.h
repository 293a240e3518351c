#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game_run.h"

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

    explicit SceneScript(GameRun& game);
    void on(const std::string& scene, Step step) { steps_[scene] = std::move(step); }
    void press(std::uint8_t key, std::uint64_t frame) { game_.pressKey(key, frame); }
    void hold(std::uint8_t key, std::uint64_t first, std::uint64_t last) { game_.holdKey(key, first, last); }
    // The scenes in the order they became current.
    const std::vector<std::string>& order() const { return order_; }
    GameRun& game() { return game_; }

private:
    void pass();

    GameRun& game_;
    std::map<std::string, Step> steps_;
    std::map<std::string, int> visits_;
    std::vector<std::string> order_;
    std::string current_;
    int framesRun_ = 0;
};
