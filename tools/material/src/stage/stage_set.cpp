/*
 * Describes the stages by number: 0 is the indoor library, 1 to 3 are the open-air landscapes. The
 * landscapes share one table of file names and seasons, which feeds both the model's texture
 * references and the choice of painted textures. stageView joins models, textures and fog into one
 * description.
 */
#include "stage/stage_set.h"

#include <array>

#include "stage/landscape.h"
#include "stage/library.h"
#include "stage/library_textures.h"

namespace material {

const LandscapeFiles& landscapeFiles(int stage)
{
    // Indexed by stage - 1, so callers must pass 1 to 3. The table is static, which keeps the
    // returned reference valid for the whole run.
    static const std::array<LandscapeFiles, 3> files = {{
        {"02_sum", "pavin_summer.x", {"g_mountain.tga", "g_ground.tga", "g_sky.tga"}, Season::SUMMER},
        {"03_aut", "03_aut.x", {"g_mountain2.tga", "g_ground2.tga", "g_sky2.tga"}, Season::AUTUMN},
        {"04_win", "04_win.x", {"g_mountain3.tga", "g_ground3.tga", "g_sky3.tga"}, Season::WINTER},
    }};
    return files[static_cast<std::size_t>(stage - 1)];
}

Model landscapeFor(int stage)
{
    // Fields a case doesn't set keep the defaults of LandscapeStyle.
    LandscapeStyle style;
    switch (stage) {
    case 1:
        style.seed = 21;
        style.mountainBase = 35.0f;
        style.mountainPeak = 95.0f;
        style.trees = 30;
        break;
    case 2:
        style.seed = 37;
        style.mountainBase = 30.0f;
        style.mountainPeak = 70.0f;
        style.sharpness = 0.8f;
        style.groundRoll = 10.0f;
        style.trees = 48;
        break;
    default:
        style.seed = 53;
        style.mountainBase = 40.0f;
        style.mountainPeak = 125.0f;
        style.sharpness = 1.6f;
        style.trees = 40;
        style.treeKind = TreeKind::PINE;
        break;
    }
    return landscapeModel(style, landscapeFiles(stage).textures);
}

StageView stageView(int stage)
{
    StageView view;
    if (stage == 0) {
        // The textures go in by index, because a piece's images must follow its model's material
        // order.
        StageView::Piece piece{libraryModel(), {}};
        for (int i = 0; i < LIBRARY_TEXTURE_COUNT; ++i) piece.textures.push_back(libraryTexture(i));
        view.pieces.push_back(std::move(piece));
        view.offsetY = -10.0f;
        view.fog = rgb(0x090000);
        view.fogEnd = 300.0f;
        return view;
    }
    const Season season = landscapeFiles(stage).season;
    view.pieces.push_back({landscapeFor(stage), {mountainTexture(season), groundTexture(season), skyTexture(season)}});
    if (stage == 1) view.pieces.push_back({cloudModel("g_cloud.tga"), {cloudTexture()}});
    view.offsetY = -70.0f;
    // One row per landscape: a fog level, then fog start and end. The level fills the two middle
    // colour components, so stage 2's 0x00 sets both to 0 while 0xFF sets them to 1.
    const std::array<std::array<float, 3>, 3> fog = {{{0xFF, 100.0f, 3000.0f}, {0x00, 150.0f, 3000.0f}, {0xFF, 200.0f, 3000.0f}}};
    const auto& f = fog[static_cast<std::size_t>(stage - 1)];
    view.fog = {1.0f, f[0] / 255.0f, f[0] / 255.0f, 1.0f};
    view.fogStart = f[1];
    view.fogEnd = f[2];
    return view;
}

}  // namespace material
