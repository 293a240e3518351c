/*
 * Hands the autumn model and texture paths to the shared landscape loader; drawing and release are
 * inherited unchanged.
 */
#include "battle/stages/autumn_stage.h"

namespace {

constexpr LandscapeFiles FILES = {
    ".\\material\\bg\\03_aut\\03_aut.x",
    ".\\material\\bg\\03_aut\\g_ground2.tga",
    ".\\material\\bg\\03_aut\\g_mountain2.tga",
    ".\\material\\bg\\03_aut\\g_sky2.tga",
};

}  // namespace

int AutumnStage::load(GraphicsDevice* graphics, Camera* camera) { return loadFiles(graphics, camera, FILES); }
