/*
 * Makes the figure and each texture on first request behind its own once flag; later callers get
 * the stored object.
 */
#include "character/fighter_cache.h"

#include "model/texture_baker.h"

namespace material {

const Figure& FighterCache::figure()
{
    std::call_once(built_, [this] { figure_ = std::make_unique<Figure>(design_.build()); });
    return *figure_;
}

const Image& FighterCache::texture(int variant, int index)
{
    const auto v = static_cast<std::size_t>(variant), i = static_cast<std::size_t>(index);
    // Baking calls `figure()`, which uses a different flag, so the nesting can't deadlock. If
    // baking throws, the flag stays unset and the next call tries again.
    std::call_once(painted_[v][i], [&] {
        textures_[v][i] = std::make_unique<Image>(bakeTexture(figure(), index, design_.palettes[v]));
    });
    return *textures_[v][i];
}

}  // namespace material
