/*
 * Sets a billboard's opacity through its material's diffuse colour, keeping red, green and blue at
 * full.
 */
#include "characters/common/plane_colour.h"

#include "battle/billboard_quad.h"

void setPlaneAlpha(BillboardQuad* plane, float alpha)
{
    if (plane == nullptr) return;
    plane->material.diffuse = plat::gfx::ColorValue{1.0f, 1.0f, 1.0f, alpha};
}
