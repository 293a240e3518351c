#pragma once

#include <cstdint>
#include <memory>

class Texture;

// The textures of one mesh, one slot per material: slot j is the texture of
// material j, or null for a material without one. It does not own the
// textures. A texture set is a PointerArray of TextureList pointers, entry k
// for the k-th mesh of a model file.
class TextureList {
public:
    // -1 for n = 0; otherwise n null slots in place of the old ones, and 0
    // also when they cannot be allocated, which leaves no slots.
    int create(std::uint32_t n);
    void release();

    Texture* slot(std::uint32_t j) const { return j < count ? slots[j] : nullptr; }

    std::uint32_t count = 0;
    std::unique_ptr<Texture*[]> slots;
};
