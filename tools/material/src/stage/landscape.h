#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

namespace material {

enum class TreeKind { ROUND, PINE };

// An open-air stage: rolling ground, a ring of mountains and a sky dome
// (materials 0 mountain, 1 ground, 2 sky), with trees around the arena that
// take their bark and leaves from the mountain texture's lower bands. The
// ground is at y = 70, as the stage stands 70 units low, and everything lies
// within 1300 units of the centre so the far plane never cuts it.
struct LandscapeStyle {
    std::uint32_t seed = 1;
    float mountainBase = 40.0f;
    float mountainPeak = 100.0f;
    float sharpness = 1.0f;  // ridge noise exponent: higher makes steeper peaks
    float groundRoll = 6.0f;
    int trees = 36;
    TreeKind treeKind = TreeKind::ROUND;
};

inline constexpr float LANDSCAPE_GROUND = 70.0f;
inline constexpr float SKY_RADIUS = 1300.0f;
// Bands of the mountain textures that the trees use (texture v).
inline constexpr float MOUNTAIN_BAND_END = 0.75f;
inline constexpr float LEAF_BAND[2] = {0.78f, 0.86f};
inline constexpr float BARK_BAND[2] = {0.89f, 0.97f};

Model landscapeModel(const LandscapeStyle& style, const std::vector<std::string>& textures);

// The summer sky's own model: clusters of cloud puffs that turn with it.
Model cloudModel(const std::string& texture);

}  // namespace material
