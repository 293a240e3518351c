#pragma once

#include <string>
#include <vector>

#include "image/image.h"
#include "model/model.h"
#include "stage/landscape_textures.h"

namespace material {

// What the game shows of one stage: its models with their textures (in each
// model's material order), where it stands and its fog.
struct StageView {
    struct Piece {
        Model model;
        std::vector<Image> textures;
    };
    std::vector<Piece> pieces;
    float offsetY = 0.0f;
    Color fog;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
};

inline constexpr int STAGE_COUNT = 4;
StageView stageView(int stage);

// Files of the open-air stages: folder, model names and texture names.
struct LandscapeFiles {
    std::string folder;
    std::string model;
    std::vector<std::string> textures;  // mountain, ground, sky
    Season season;
};
const LandscapeFiles& landscapeFiles(int stage);
Model landscapeFor(int stage);

}  // namespace material
