/*
 * Passes the paths of the winter model and its three textures to the inherited loadFiles, which
 * does the loading.
 */
#include "battle/stages/winter_stage.h"

namespace {

constexpr LandscapeFiles FILES = {
    ".\\material\\bg\\04_win\\04_win.x",
    ".\\material\\bg\\04_win\\g_ground3.tga",
    ".\\material\\bg\\04_win\\g_mountain3.tga",
    ".\\material\\bg\\04_win\\g_sky3.tga",
};

}  // namespace

int WinterStage::load(GraphicsDevice* graphics, Camera* camera) { return loadFiles(graphics, camera, FILES); }
