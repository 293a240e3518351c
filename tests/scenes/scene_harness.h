#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_context.h"
#include "app/root.h"
#include "scenes/main_window_fixture.h"
#include "platform/fake/fake_host.h"

// Everything a scene needs, made by the game's own start-up on the fake
// host in the generated data tree, without a first scene: a test builds and
// drives its scene itself and scripts the keyboard by presented frame.
class SceneHarness {
public:
    SceneHarness();
    ~SceneHarness();
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    GameContext& context();
    // Holds the key during the scene frame that presents frame `frame` (0 first).
    void press(std::uint8_t key, std::uint64_t frame) { host.input().keyboard().holdKey(key, frame, frame); }
    std::uint64_t frames() { return host.clock().presents(); }

    plat::fake::FakeHost host;

private:
    std::string previousFolder_;
    MainWindowFixture window_;
    root app_;
};
