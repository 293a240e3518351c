#pragma once

#include <cstdint>

#include "platform/win/types.h"

// Records of device creation and of locked resources.
namespace plat::gfx {

struct PresentParameters {
    std::uint32_t backBufferWidth = 0;
    std::uint32_t backBufferHeight = 0;
    std::uint32_t backBufferFormat = 0;
    std::uint32_t backBufferCount = 0;
    std::uint32_t multiSampleType = 0;
    std::uint32_t multiSampleQuality = 0;
    std::uint32_t swapEffect = 0;
    win::Window* deviceWindow = nullptr;
    std::int32_t windowed = 0;
    std::int32_t enableAutoDepthStencil = 0;
    std::uint32_t autoDepthStencilFormat = 0;
    std::uint32_t flags = 0;
    std::uint32_t fullScreenRefreshRateInHz = 0;
    std::uint32_t presentationInterval = 0;
    bool operator==(const PresentParameters&) const = default;
};

// What a device can do. Vertex blending runs on the CPU, so every palette
// entry is available whatever the vertex processing.
struct Caps {
    std::uint32_t deviceType = 0;
    std::uint32_t adapterOrdinal = 0;
    std::uint32_t maxTextureWidth = 4096;
    std::uint32_t maxTextureHeight = 4096;
    std::uint32_t maxActiveLights = 1;
    std::uint32_t maxVertexBlendMatrices = 4;
    std::uint32_t maxVertexBlendMatrixIndex = 255;
    std::uint32_t maxStreams = 1;
    std::uint32_t maxPrimitiveCount = 0xFFFFF;
    std::uint32_t maxVertexIndex = 0xFFFFFF;
};

struct LockedRect {
    std::int32_t pitch = 0;
    void* bits = nullptr;
};

struct SurfaceDesc {
    std::uint32_t format = 0;
    std::uint32_t usage = 0;
    std::uint32_t pool = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

}  // namespace plat::gfx
