/*
 * Loads a stage's textures and arranges pointers to them in the nested form a model loads with.
 * Call create first, then place for each slot; the texture array keeps ownership, so it has to
 * outlive the set.
 */
#include "battle/stages/stage_textures.h"

#include <new>

#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"

std::unique_ptr<Texture[]> loadStageTextures(plat::gfx::Device* device, const char* const* paths, std::size_t count)
{
    std::unique_ptr<Texture[]> textures(new (std::nothrow) Texture[count]);
    if (textures == nullptr) return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        textures[i].setDevice(device);
        textures[i].load(paths[i], 0, 0, 0, 0, 0);
    }
    return textures;
}

StageTextureSet::StageTextureSet() = default;

StageTextureSet::~StageTextureSet() = default;

int StageTextureSet::create(std::uint32_t slotCount)
{
    release();
    list.reset(new (std::nothrow) TextureList());
    set.reset(new (std::nothrow) PointerArray());
    // The null checks come first because allocate is called through set. A half-built pair is
    // dropped, so get returns null after a failure.
    if (list == nullptr || set == nullptr || set->allocate(1) != 0) {
        release();
        return -1;
    }
    list->create(slotCount);
    set->items[0] = list.get();
    return 0;
}

void StageTextureSet::place(std::uint32_t j, Texture* texture)
{
    if (list != nullptr && j < list->count) list->slots[j] = texture;
}

void StageTextureSet::release()
{
    set.reset();
    list.reset();
}
