#pragma once

#include <array>
#include <cstdint>

#include "platform/gfx/device_constants.h"
#include "platform/gfx/render_states.h"
#include "platform/gfx/stage_states.h"
#include "platform/gfx/types.h"

namespace plat::gfx {

class Texture;
class VertexBuffer;
class IndexBuffer;

// Everything the device's setters store, with the values a new device has.
// The device holds a reference on every bound resource.
struct DeviceState {
    std::array<std::uint32_t, RENDER_STATE_COUNT> renderStates{};
    std::array<std::array<std::uint32_t, STAGE_STATE_COUNT>, STAGE_COUNT> stageStates{};
    std::array<std::array<std::uint32_t, SAMPLER_STATE_COUNT>, SAMPLER_COUNT> samplerStates{};

    Matrix view = Matrix::identity();
    Matrix projection = Matrix::identity();
    // Entry 0 is the world matrix.
    std::array<Matrix, WORLD_PALETTE_SIZE> worldPalette{};

    Light light0;
    bool light0Set = false;
    bool light0Enabled = false;
    Material material;
    Viewport viewport;

    std::array<Texture*, STAGE_COUNT> textures{};
    VertexBuffer* stream0 = nullptr;
    std::uint32_t stream0Offset = 0;
    std::uint32_t stream0Stride = 0;
    IndexBuffer* indices = nullptr;
    std::uint32_t fvf = 0;

    bool softwareVertexProcessing = false;
    bool inScene = false;

    std::uint32_t renderState(std::uint32_t state) const { return renderStates[state]; }
    float renderStateFloat(std::uint32_t state) const { return bitsFloat(renderStates[state]); }
};

// A new device's states; the depth test is on when the device has a depth buffer.
DeviceState initialDeviceState(std::uint32_t backBufferWidth, std::uint32_t backBufferHeight, bool depthBuffer);

}  // namespace plat::gfx
