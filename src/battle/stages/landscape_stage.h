#pragma once

#include <memory>

#include "battle/stages/landscape_files.h"
#include "battle/stages/stage.h"
#include "battle/stages/stage_model.h"
#include "battle/stages/stage_textures.h"

class Texture;

// A still open-air stage of one model with three textures; autumn and
// winter differ only in their files.
class LandscapeStage : public Stage {
public:
    LandscapeStage();
    ~LandscapeStage() override;

    int draw() override;
    void release() override;

    std::unique_ptr<Texture[]> textures;  // ground, mountain, sky
    StageTextureSet modelTextures;
    StageModel model;

protected:
    int loadFiles(GraphicsDevice* graphics, Camera* camera, const LandscapeFiles& files);
};
