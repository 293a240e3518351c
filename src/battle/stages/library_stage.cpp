/*
 * Keeps the library model with two full texture sets, normal and dark, and switches between them
 * during a bout. load reads both sets up front, so setDark only has to exchange textures on the
 * model and touches no file. The dark field records which set was chosen last, and load and
 * release bring it back to 0.
 */
#include "battle/stages/library_stage.h"

#include "media/graphics/graphics_device.h"
#include "media/graphics/texture.h"
#include "media/graphics/x_model.h"

namespace {

constexpr const char* MODEL_PATH = ".\\material\\bg\\01_lib\\library.x";

// In the model's material order.
constexpr const char* NORMAL_PATHS[LIBRARY_TEXTURE_COUNT] = {
    ".\\material\\bg\\01_lib\\wall_wood.tga",     ".\\material\\bg\\01_lib\\stand.tga",
    ".\\material\\bg\\01_lib\\library_floor.tga", ".\\material\\bg\\01_lib\\wall_library.tga",
    ".\\material\\bg\\01_lib\\wall_library2.tga", ".\\material\\bg\\01_lib\\library_up.tga",
    ".\\material\\bg\\01_lib\\wall_stend.tga",    ".\\material\\bg\\01_lib\\wall_stone.tga",
    ".\\material\\bg\\01_lib\\wall_normal.tga",
};
// Same order as the normal paths: slot j of either set dresses the same material, so the sets can
// be exchanged whole.
constexpr const char* DARK_PATHS[LIBRARY_TEXTURE_COUNT] = {
    ".\\material\\bg\\01_lib\\_wall_wood.tga",     ".\\material\\bg\\01_lib\\_stand.tga",
    ".\\material\\bg\\01_lib\\_library_floor.tga", ".\\material\\bg\\01_lib\\_wall_library.tga",
    ".\\material\\bg\\01_lib\\_wall_library2.tga", ".\\material\\bg\\01_lib\\_library_up.tga",
    ".\\material\\bg\\01_lib\\_wall_stend.tga",    ".\\material\\bg\\01_lib\\_wall_stone.tga",
    ".\\material\\bg\\01_lib\\_wall_normal.tga",
};

// The library floor lies 60 units above the open-air stages' ground.
constexpr float MODEL_Y = -10.0f;

// When the slots cannot be created or the textures are null, nothing is placed.
void fill(StageTextureSet& set, Texture* textures)
{
    if (set.create(LIBRARY_TEXTURE_COUNT) != 0 || textures == nullptr) return;
    for (std::uint32_t j = 0; j < LIBRARY_TEXTURE_COUNT; ++j) set.place(j, &textures[j]);
}

}  // namespace

LibraryStage::LibraryStage() = default;

LibraryStage::~LibraryStage() { release(); }

int LibraryStage::load(GraphicsDevice* graphics, Camera* camera)
{
    if (graphics == nullptr) return -1;
    // Frees the earlier model and textures first, so loading twice does not keep both.
    release();
    plat::gfx::Device* device = graphics->getDevice();
    normalTextures = loadStageTextures(device, NORMAL_PATHS, LIBRARY_TEXTURE_COUNT);
    darkTextures = loadStageTextures(device, DARK_PATHS, LIBRARY_TEXTURE_COUNT);
    fill(normalSet, normalTextures.get());
    fill(darkSet, darkTextures.get());
    model.load(device, MODEL_PATH, normalSet.get());
    // Matches the normal set the model was just loaded with; otherwise the first setDark could
    // take the wrong set for the current one.
    dark = 0;
    model.createInstance(device, camera);
    return 0;
}

int LibraryStage::draw()
{
    model.draw(MODEL_Y);
    return 0;
}

void LibraryStage::release()
{
    // The model goes before the sets it was given, and the sets before the textures they point to.
    model.release();
    darkSet.release();
    normalSet.release();
    darkTextures.reset();
    normalTextures.reset();
    dark = 0;
}

int LibraryStage::setDark(int darkened)
{
    // The battle step calls this every frame, so the textures are exchanged only when the value
    // changes: of 0, 1, 1, 0 after a load, the second and the last do it.
    if (darkened == dark) return 0;
    // Without a loaded model there is nothing to exchange, but the value is still recorded below.
    if (model.model != nullptr) model.model->replaceTextures(darkened == 0 ? normalSet.get() : darkSet.get());
    dark = darkened;
    return 0;
}
