/*
 * Draws a ground model and a separate sky model at the same height, and turns only the sky. load
 * works from textures to texture sets, models and instances, each step using pointers from the one
 * before. Pieces that fail stay empty, and load still returns 0.
 */
#include "battle/stages/summer_stage.h"

#include "battle/stages/landscape_files.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/texture.h"

namespace {

constexpr LandscapeFiles GROUND_FILES = {
    ".\\material\\bg\\02_sum\\pavin_summer.x",
    ".\\material\\bg\\02_sum\\g_ground.tga",
    ".\\material\\bg\\02_sum\\g_mountain.tga",
    ".\\material\\bg\\02_sum\\g_sky.tga",
};
constexpr const char* SKY_MODEL_PATH = ".\\material\\bg\\02_sum\\pavin_summer_sky.x";
constexpr const char* CLOUD_PATH = ".\\material\\bg\\02_sum\\g_cloud.tga";

// Degrees per battle frame.
constexpr float SKY_TURN = 0.036f;

}  // namespace

SummerStage::SummerStage() = default;

// Inside a destructor the call resolves to this class's own release.
SummerStage::~SummerStage() { release(); }

int SummerStage::load(GraphicsDevice* graphics, Camera* camera)
{
    if (graphics == nullptr) return -1;
    // Clears what an earlier load built. The device check comes first, so a call without a device
    // leaves a loaded stage as it was.
    release();
    plat::gfx::Device* device = graphics->getDevice();
    textures = loadLandscapeTextures(device, GROUND_FILES, groundTextures);
    cloudTexture = loadStageTextures(device, &CLOUD_PATH, 1);
    if (skyTextures.create(1) == 0 && cloudTexture != nullptr) skyTextures.place(0, &cloudTexture[0]);
    ground.load(device, GROUND_FILES.model, groundTextures.get());
    sky.load(device, SKY_MODEL_PATH, skyTextures.get());
    ground.createInstance(device, camera);
    sky.createInstance(device, camera);
    return 0;
}

int SummerStage::update()
{
    // The turns add up from frame to frame.
    if (sky.instance != nullptr) sky.instance->rotateY(SKY_TURN, 1.0f);
    return 0;
}

int SummerStage::draw()
{
    ground.draw(LANDSCAPE_MODEL_Y);
    sky.draw(LANDSCAPE_MODEL_Y);
    return 0;
}

void SummerStage::release()
{
    // Reverse of the build order: models, then the sets they were loaded with, then the textures
    // those sets point to.
    sky.release();
    ground.release();
    skyTextures.release();
    cloudTexture.reset();
    groundTextures.release();
    textures.reset();
}
