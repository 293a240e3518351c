/*
 * Holds what the effect kinds share: the quad table, the running state and the way a quad reaches
 * the draw list. bindModels and setModel fill the table once; after that begin starts a run, ends
 * closes it, and queue places and submits each quad.
 */
#include "battle/effects/effect.h"

#include <new>

#include "battle/billboard_quad.h"
#include "media/graphics/draw_list.h"

int Effect::draw()
{
    for (std::int32_t k = 0; k < modelCount; ++k) queue(models[k], x, y, z);
    return 0;
}

void Effect::clear()
{
    drawList = nullptr;
    modelCount = 0;
    models.reset();
    counter = 0;
    active = 0;
    x = 0;
    y = 0;
    z = 0;
    scale = 0;
}

int Effect::bindModels(DrawList* list, std::int32_t n)
{
    if (list == nullptr || n <= 0) return -1;
    // The trailing parentheses null every entry, so an index never given to setModel is skipped by
    // queue.
    models.reset(new (std::nothrow) BillboardQuad*[static_cast<std::size_t>(n)]());
    if (!models) {
        clear();
        return -2;
    }
    drawList = list;
    modelCount = n;
    return 0;
}

int Effect::setModel(std::int32_t k, BillboardQuad* quad)
{
    if (k < 0 || k >= modelCount || quad == nullptr) return -1;
    models[k] = quad;
    return 0;
}

void Effect::begin(float px, float py, float pz, float startScale)
{
    x = px;
    y = py;
    z = pz;
    scale = startScale;
    counter = 0;
    active = 1;
}

bool Effect::ends(std::uint32_t lifetime)
{
    // An equality test, so the counter must rise by exactly one per update: with 15, updates 1 to
    // 15 run and the 16th clears active.
    if (counter != lifetime) return false;
    active = 0;
    return true;
}

void Effect::queue(BillboardQuad* quad, float px, float py, float pz)
{
    if (quad == nullptr) return;
    quad->setPosition(px, py, pz);
    quad->setUniformScale(scale);
    quad->updateCameraDistance();
    drawList->add(quad);
}
