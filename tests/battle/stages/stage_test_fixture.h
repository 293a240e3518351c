#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fake_graphics.h"
#include "media/graphics/camera.h"
#include "platform/fake/temp_dir.h"

class Stage;
class Texture;

// One stage as the battle builds it: its number, the texture files its load
// opens in order, and what each draw shows.
struct StageCase {
    const char* name;
    int number;
    std::vector<std::string> texturePaths;
    // The stage's textures in the order they were loaded.
    std::vector<const Texture*> (*textures)(const Stage& stage);
    // Per material drawn by one stage draw (each model's in order), the
    // index in `textures` of the texture it shows.
    std::vector<int> drawn;
    float y;
};
const std::vector<StageCase>& stageCases();

// A fake device in a scene and a battle camera behind player 1's start,
// run in the folder of the generated data tree, or in a copy of its stage
// files with some left out.
class StageTest : public FakeGraphicsTest {
protected:
    StageTest();
    ~StageTest() override;
    void SetUp() override;

    // Moves into a folder holding the generated stage files but the files
    // and folders named (paths below material/bg).
    void useTreeWithout(const std::vector<std::string>& missing);
    // The texture files opened since the log was last emptied, as passed.
    std::vector<std::string> texturesLoaded();
    // The device texture of each run of draws recorded since forget() that
    // share one: a material's faces may take several draws.
    std::vector<const plat::gfx::Texture*> drawnTextures();
    // What `expected` (indices into the stage's textures, -1 for none)
    // reads as on the device.
    std::vector<const plat::gfx::Texture*> deviceTextures(const StageCase& c, const Stage& stage,
                                                          const std::vector<int>& expected);
    const std::vector<plat::fake::DrawRecord>& draws() { return host.gfx().draws(); }
    void forget()
    {
        host.log().clear();
        host.gfx().clearRecords();
    }

    Camera camera;
    std::unique_ptr<plat::fake::TempDir> tree;
    std::string previous;
};
