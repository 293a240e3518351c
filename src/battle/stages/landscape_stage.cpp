/*
 * Loads, draws and frees a one-model landscape whose file paths come from the derived stage.
 * Loading and freeing run in opposite orders, because the model is given the set and the set
 * points into the texture array.
 */
#include "battle/stages/landscape_stage.h"

#include "media/graphics/graphics_device.h"
#include "media/graphics/texture.h"

LandscapeStage::LandscapeStage() = default;

LandscapeStage::~LandscapeStage() { release(); }

int LandscapeStage::loadFiles(GraphicsDevice* graphics, Camera* camera, const LandscapeFiles& files)
{
    // A null device is refused before the release, so the loaded stage stays.
    if (graphics == nullptr) return -1;
    release();
    plat::gfx::Device* device = graphics->getDevice();
    textures = loadLandscapeTextures(device, files, modelTextures);
    model.load(device, files.model, modelTextures.get());
    model.createInstance(device, camera);
    return 0;
}

int LandscapeStage::draw()
{
    model.draw(LANDSCAPE_MODEL_Y);
    return 0;
}

void LandscapeStage::release()
{
    model.release();
    modelTextures.release();
    textures.reset();
}
