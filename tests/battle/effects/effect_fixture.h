#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/initial_device_states.h"
#include "fake_graphics.h"
#include "media/graphics/camera.h"
#include "media/graphics/draw_list.h"
#include "platform/fs/path_lookup.h"

// Runs the test in another folder, as the game runs in its data folder:
// the effect images are found by relative paths.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path) : previous_(plat::fs::currentDirectory())
    {
        if (chdir(path.c_str()) != 0) std::abort();
    }
    ~WorkingFolder()
    {
        if (chdir(previous_.c_str()) != 0) std::abort();
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::string previous_;
};

// A fake device, a camera and the draw list effects queue their quads on.
class EffectTest : public FakeGraphicsTest {
protected:
    EffectTest() : camera(device())
    {
        setInitialDeviceStates(graphics.get());
        camera.setLookAt(0, 0, -10, 0, 0, 0, 0, 1, 0);
    }

    // What the draw list holds, in pointer order: the list itself sorts by
    // camera distance.
    std::vector<const Object3D*> queued() const
    {
        std::vector<const Object3D*> out(drawList.entries.get(), drawList.entries.get() + drawList.count);
        std::sort(out.begin(), out.end());
        return out;
    }

    Camera camera;
    DrawList drawList{4096};
};
