#pragma once

#include <cstdint>

class GraphicsDevice;

// The fog of one stage: its colour and the range of linear vertex fog.
struct StageFog {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    float start = 0;
    float end = 0;
};

// By stage number: the library's near dark red, the landscapes far fogs.
inline constexpr StageFog STAGE_FOGS[4] = {
    {9, 0, 0, 0.0f, 300.0f},
    {255, 255, 255, 100.0f, 3000.0f},
    {255, 0, 0, 150.0f, 3000.0f},
    {255, 255, 255, 200.0f, 3000.0f},
};

// Switches linear vertex fog on in the stage's colour and range; nothing for
// a stage number outside the table or without a device.
void setStageFog(GraphicsDevice* device, std::int32_t stageNumber);
