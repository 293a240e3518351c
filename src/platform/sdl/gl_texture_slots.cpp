#include "platform/sdl/gl_texture_slots.h"

namespace plat::sdl {

// The same texture under another sampler takes a slot of its own; with
// other texels it must wait for the draws that saw the old ones.
int GlTextureSlots::slotFor(const TextureUse& use) const
{
    for (int slot = 0; slot < count_; ++slot) {
        const TextureUse& held = at(slot);
        if (held.texture != use.texture) continue;
        if (held.revision != use.revision) return -1;
        if (held.sampler == use.sampler) return slot;
    }
    return count_ < TEXTURE_SLOTS ? count_ : -1;
}

void GlTextureSlots::take(int slot, const TextureUse& use)
{
    if (slot != count_) return;
    uses_[static_cast<std::size_t>(slot)] = use;
    ++count_;
}

}  // namespace plat::sdl
