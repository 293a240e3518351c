#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "media/util/pointer_array.h"
#include "platform/gfx/device.h"

class Texture;
class TextureList;

// `count` textures on the device, each loaded from its path with mip-level
// count 0 and no colour key; a file that does not load leaves its texture
// without image, drawn untextured. Null when the array cannot be allocated.
std::unique_ptr<Texture[]> loadStageTextures(plat::gfx::Device* device, const char* const* paths, std::size_t count);

// The texture set one stage model loads with: a list of one slot per
// material, held as the only entry of the set.
class StageTextureSet {
public:
    StageTextureSet();
    ~StageTextureSet();
    StageTextureSet(const StageTextureSet&) = delete;
    StageTextureSet& operator=(const StageTextureSet&) = delete;

    // `slotCount` empty slots; -1, with nothing kept, when the list or the
    // set cannot be allocated.
    int create(std::uint32_t slotCount);
    // Slot j of the list; nothing past its slots.
    void place(std::uint32_t j, Texture* texture);
    // Null before create.
    const PointerArray* get() const { return set.get(); }
    void release();

    std::unique_ptr<TextureList> list;
    std::unique_ptr<PointerArray> set;
};
