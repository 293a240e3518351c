#pragma once

#include <array>
#include <cstdint>

#include "platform/gfx/draw_state.h"

namespace plat::sdl {

// Texture units one GL draw can sample from.
inline constexpr int TEXTURE_SLOTS = 2;

// A texture as one draw samples it: its texels of the time and its sampler.
struct TextureUse {
    const gfx::Texture* texture = nullptr;
    std::uint64_t revision = 0;
    gfx::SamplerSetup sampler;
};

// The textures the waiting draws sample, one unit each, in the order they
// came: draws that differ only in their texture can share a GL draw, each
// vertex naming its slot.
class GlTextureSlots {
public:
    // The slot the use has or would take; -1 when it cannot join: every
    // slot is taken, or its texture is there with other texels.
    int slotFor(const TextureUse& use) const;
    // Takes the slot slotFor gave.
    void take(int slot, const TextureUse& use);
    int count() const { return count_; }
    const TextureUse& at(int slot) const { return uses_[static_cast<std::size_t>(slot)]; }
    void clear() { count_ = 0; }

private:
    std::array<TextureUse, TEXTURE_SLOTS> uses_{};
    int count_ = 0;
};

}  // namespace plat::sdl
