#pragma once

#include "image/image.h"
#include "model/figure.h"

namespace material {

// One of the figure's textures for a palette: every part painted in its
// rectangle, with the light baked in when asked (the fighters are drawn
// unlit), and the rectangles' borders grown so filtering finds no gaps.
Image bakeTexture(const Figure& figure, int texture, const Palette& palette, bool bakeLight = true);

// The light baked into the fighters' textures, from above and a little in
// front, soft enough that the back seen by the battle camera stays readable.
float bakedLight(Vec3 normal);

}  // namespace material
