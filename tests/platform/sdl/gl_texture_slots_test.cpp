#include "platform/sdl/gl_texture_slots.h"

#include <gtest/gtest.h>

#include "platform/gfx/stage_states.h"

using plat::sdl::GlTextureSlots;
using plat::sdl::TEXTURE_SLOTS;
using plat::sdl::TextureUse;

namespace {

// Only the addresses are compared: no texture is made.
const plat::gfx::Texture* textureNumber(int n) { return reinterpret_cast<const plat::gfx::Texture*>(0x1000 + 0x100 * n); }

TextureUse use(int n, std::uint64_t revision = 1, std::uint32_t filter = plat::gfx::D3DTEXF_LINEAR)
{
    TextureUse u;
    u.texture = textureNumber(n);
    u.revision = revision;
    u.sampler.magFilter = u.sampler.minFilter = filter;
    return u;
}

int takeSlot(GlTextureSlots& slots, const TextureUse& u)
{
    const int slot = slots.slotFor(u);
    if (slot >= 0) slots.take(slot, u);
    return slot;
}

}  // namespace

TEST(GlTextureSlots, TexturesTakeSlotsInTheOrderTheyComeAndKeepThem)
{
    GlTextureSlots slots;
    for (int n = 0; n < TEXTURE_SLOTS; ++n) EXPECT_EQ(takeSlot(slots, use(n)), n);
    for (int n = TEXTURE_SLOTS - 1; n >= 0; --n) EXPECT_EQ(takeSlot(slots, use(n)), n);
    EXPECT_EQ(slots.count(), TEXTURE_SLOTS);
    EXPECT_EQ(slots.at(1).texture, textureNumber(1));

    // Full: a new texture cannot join, one already there still can.
    EXPECT_EQ(slots.slotFor(use(TEXTURE_SLOTS)), -1);
    EXPECT_EQ(slots.slotFor(use(0)), 0);

    slots.clear();
    EXPECT_EQ(slots.count(), 0);
    EXPECT_EQ(takeSlot(slots, use(TEXTURE_SLOTS)), 0);
}

TEST(GlTextureSlots, NewTexelsOfAWaitingTextureCannotJoinAnotherSamplerTakesItsOwnSlot)
{
    static_assert(TEXTURE_SLOTS >= 2);
    GlTextureSlots slots;
    ASSERT_EQ(takeSlot(slots, use(0, 1)), 0);
    // Point filtering of the same texels is another slot; asked again, the same one.
    EXPECT_EQ(takeSlot(slots, use(0, 1, plat::gfx::D3DTEXF_POINT)), 1);
    EXPECT_EQ(slots.slotFor(use(0, 1, plat::gfx::D3DTEXF_POINT)), 1);
    EXPECT_EQ(slots.slotFor(use(0, 1)), 0);
    // The draws waiting saw revision 1 of texture 0.
    EXPECT_EQ(slots.slotFor(use(0, 2)), -1);
    EXPECT_EQ(slots.count(), 2);
}
