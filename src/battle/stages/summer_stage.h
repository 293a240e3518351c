#pragma once

#include <memory>

#include "battle/stages/stage.h"
#include "battle/stages/stage_model.h"
#include "battle/stages/stage_textures.h"

class Texture;

// The summer field under a cloud sky that turns slowly about the vertical.
class SummerStage : public Stage {
public:
    SummerStage();
    ~SummerStage() override;

    int load(GraphicsDevice* graphics, Camera* camera) override;
    // Turns the sky a little further; 0.
    int update() override;
    int draw() override;
    void release() override;

    std::unique_ptr<Texture[]> textures;  // ground, mountain, sky
    StageTextureSet groundTextures;
    std::unique_ptr<Texture[]> cloudTexture;  // an array of one
    StageTextureSet skyTextures;
    StageModel ground;
    StageModel sky;
};
