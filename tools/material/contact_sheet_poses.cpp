/*
 * Builds one strip image per fighter and adds it to the sheet as a captioned row. A single
 * PoseRenderer serves the whole run: the strip code asks it for the poses of a body model, turns
 * the returned bytes into float images and pastes them side by side above a text label. A model
 * that does not load leaves its place blank, so the models after it keep their columns. If the
 * renderer could not start, the work ends before any row is added.
 */
#include "contact_sheet_poses.h"

#include <cstdio>
#include <filesystem>

#include "poses/pose_renderer.h"
#include "text/text_painter.h"

namespace material {

namespace {

constexpr int GROUP_GAP = 12;
constexpr int LABEL_HEIGHT = 20;
constexpr int GROUP_WIDTH = POSES_PER_MODEL * POSE_TILE_WIDTH;

Image tileImage(const PoseTile& tile)
{
    Image image(POSE_TILE_WIDTH, POSE_TILE_HEIGHT);
    for (int y = 0; y < POSE_TILE_HEIGHT; ++y)
        for (int x = 0; x < POSE_TILE_WIDTH; ++x) {
            // Pixels lie row after row, four bytes to a pixel: x = 5, y = 2 starts at byte (2 *
            // 120 + 5) * 4 = 980.
            const std::uint8_t* p = &tile.rgba[(static_cast<std::size_t>(y) * POSE_TILE_WIDTH + x) * 4];
            image.at(x, y) = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    return image;
}

std::string labelOf(const BodyModel& body, const ModelPoses& poses)
{
    std::string label = std::filesystem::path(body.path).filename().string();
    if (!poses.loaded) return label + "  does not load";
    label += "  frames";
    for (std::size_t i = 0; i < poses.tiles.size(); ++i)
        label += (i == 0 ? " " : ", ") + std::to_string(poses.tiles[i].frame);
    return label;
}

Image fighterStrip(PoseRenderer& renderer, const FighterBodyModels& fighter)
{
    const int models = static_cast<int>(fighter.models.size());
    // Gaps lie between groups and not after the last, so six models take 6 * 360 + 5 * 12 = 2220
    // pixels.
    Image strip(models * GROUP_WIDTH + (models - 1) * GROUP_GAP, POSE_TILE_HEIGHT + LABEL_HEIGHT, rgb(0x2A2A30));
    const TextStyle label{.height = 13.0f, .top = rgb(0xC8D0E0), .bottom = rgb(0xC8D0E0)};
    for (int m = 0; m < models; ++m) {
        const BodyModel& body = fighter.models[static_cast<std::size_t>(m)];
        const ModelPoses poses = renderer.render(body);
        const int left = m * (GROUP_WIDTH + GROUP_GAP);
        for (std::size_t p = 0; p < poses.tiles.size(); ++p)
            strip.compose(tileImage(poses.tiles[p]), left + static_cast<int>(p) * POSE_TILE_WIDTH, 0);
        drawText(strip, labelOf(body, poses), {static_cast<float>(left), static_cast<float>(POSE_TILE_HEIGHT + 3)},
                 label);
        if (!poses.loaded) std::fprintf(stderr, "quell_contact_sheet: %s does not load\n", body.path.c_str());
    }
    return strip;
}

}  // namespace

int addPoseRows(ContactSheet& sheet, const std::string& folder)
{
    PoseRenderer renderer;
    if (!renderer.error().empty()) {
        std::fprintf(stderr, "quell_contact_sheet: no poses: %s\n", renderer.error().c_str());
        return 0;
    }
    int rows = 0;
    for (const FighterBodyModels& fighter : fighterBodyModels(folder)) {
        sheet.addRow(fighterStrip(renderer, fighter), fighter.name + "  body models in their poses");
        ++rows;
    }
    return rows;
}

}  // namespace material
