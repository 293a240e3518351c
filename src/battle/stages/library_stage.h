#pragma once

#include <cstdint>
#include <memory>

#include "battle/stages/stage.h"
#include "battle/stages/stage_model.h"
#include "battle/stages/stage_textures.h"

class Texture;

inline constexpr std::uint32_t LIBRARY_TEXTURE_COUNT = 9;

// The indoor library: one model whose nine textures are swapped for a dark
// set while a spell card is being cast.
class LibraryStage : public Stage {
public:
    LibraryStage();
    ~LibraryStage() override;

    int load(GraphicsDevice* graphics, Camera* camera) override;
    int draw() override;
    void release() override;
    // Swaps the textures only when the value changes; 0.
    int setDark(int darkened) override;

    int dark = 0;
    std::unique_ptr<Texture[]> normalTextures;
    std::unique_ptr<Texture[]> darkTextures;
    StageTextureSet normalSet;
    StageTextureSet darkSet;
    StageModel model;
};
