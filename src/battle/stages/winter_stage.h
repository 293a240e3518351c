#pragma once

#include "battle/stages/landscape_stage.h"

// The white winter field.
class WinterStage : public LandscapeStage {
public:
    int load(GraphicsDevice* graphics, Camera* camera) override;
};
