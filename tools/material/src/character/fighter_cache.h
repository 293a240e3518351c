#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "character/fighter.h"
#include "image/image.h"

namespace material {

// A fighter's figure and textures, built once when first asked for and then
// shared by every file made from them (on any thread).
class FighterCache {
public:
    explicit FighterCache(FighterDesign design) : design_(std::move(design)) {}

    const FighterDesign& design() const { return design_; }
    const Figure& figure();
    // Texture `index` of colour variant `variant`.
    const Image& texture(int variant, int index);

private:
    FighterDesign design_;
    std::once_flag built_;
    std::unique_ptr<Figure> figure_;
    std::array<std::array<std::unique_ptr<Image>, 3>, COLOUR_VARIANTS> textures_;
    std::array<std::array<std::once_flag, 3>, COLOUR_VARIANTS> painted_;
};

}  // namespace material
