#pragma once

#include <initializer_list>
#include <vector>

#include "app/scene.h"
#include "scenes/scene_harness.h"

// Runs a character select frame by frame with the keys held in that frame.
class SelectDriver {
public:
    SelectDriver(SceneHarness& harness, Scene& scene) : harness_(harness), scene_(scene) {}

    // One frame with these keys held; its result. A key held in two
    // frames in a row is one press, so `tap` leaves a frame without keys
    // after each press frame that stays in the scene.
    int frame(std::initializer_list<std::uint8_t> keys = {})
    {
        for (std::uint8_t key : keys) harness_.press(key, harness_.frames());
        return scene_.frame();
    }
    int tap(std::initializer_list<std::uint8_t> keys)
    {
        const int result = frame(keys);
        if (result == SCENE_STATE_RUN) frame();
        return result;
    }

private:
    SceneHarness& harness_;
    Scene& scene_;
};
