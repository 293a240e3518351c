#pragma once

#include "battle/stages/landscape_stage.h"

// The red autumn field.
class AutumnStage : public LandscapeStage {
public:
    int load(GraphicsDevice* graphics, Camera* camera) override;
};
