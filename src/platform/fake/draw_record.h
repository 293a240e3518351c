#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/draw_state.h"
#include "platform/win/types.h"

namespace plat::fake {

// One draw as the fake device saw it: the effective state and the vertices,
// with the frame it belongs to (the presents before it) and where its call
// lies in the log. Texture pointers only identify; they may be gone.
struct DrawRecord {
    const void* device = nullptr;
    std::uint64_t frame = 0;
    std::size_t callIndex = 0;
    gfx::DrawState state;
    std::uint32_t primitiveType = 0;
    std::uint32_t primitiveCount = 0;
    std::vector<gfx::DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    bool sprite() const { return state.screenSpace; }
};

struct ClearRecord {
    std::uint64_t frame = 0;
    win::Rect area;
    std::uint32_t flags = 0;
    std::uint32_t color = 0;
    float z = 0;
};

// What one frame did on the device, kept whatever the recording keeps.
struct FrameCounts {
    std::uint32_t draws = 0;
    std::uint32_t stateChanges = 0;  // every Set call of the device but SetTexture
    std::uint32_t textureBinds = 0;  // SetTexture
    bool operator==(const FrameCounts&) const = default;
};

}  // namespace plat::fake
