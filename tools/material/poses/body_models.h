#pragma once

#include <string>
#include <vector>

namespace material {

struct BodyModel {
    std::string path;
    // The last frame of the model's clips.
    int lastFrame;
};

struct FighterBodyModels {
    std::string name;  // the fighter's folder, "01_kesta"
    std::vector<BodyModel> models;
};

// The six body models of each fighter below `dataFolder`, in the game's
// order, from idle to spell.
std::vector<FighterBodyModels> fighterBodyModels(const std::string& dataFolder);

}  // namespace material
