/*
 * Keeps the running effects in a fixed slot table beside the stock that owns them. A start call
 * asks the stock for an idle effect, starts it and lists it; updateAll then drops it from its slot
 * once it is no longer active, which also makes it available to the stock again.
 */
#include "battle/effects/effect_list.h"

#include <new>

#include "media/graphics/graphics_device.h"

void EffectList::init(GraphicsDevice* graphics, DrawList* list, Camera* camera)
{
    if (graphics == nullptr || graphics->getDevice() == nullptr) return;
    release();
    count = EFFECT_SLOT_COUNT;
    slots.reset(new (std::nothrow) Effect*[EFFECT_SLOT_COUNT]());
    if (slots) stock.reset(new (std::nothrow) EffectStock());
    if (!slots || !stock) {
        release();
        return;
    }
    // The result is not needed: a stock that fails to build empties itself, and its idle searches
    // then return null.
    stock->init(list, graphics->getDevice(), camera);
}

void EffectList::release()
{
    // The slots are bare pointers into the stock, so they go before the effects they point at.
    slots.reset();
    stock.reset();
    count = 0;
}

std::uint32_t EffectList::add(Effect* effect)
{
    if (effect == nullptr) return EFFECT_SLOT_COUNT;
    // Slots freed in the middle are reused first, so slot order need not be starting order.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (slots[i] == nullptr) {
            slots[i] = effect;
            return i;
        }
    }
    return EFFECT_SLOT_COUNT;
}

Effect* EffectList::startBurst(float x, float y, float z)
{
    return startIdle(stock ? stock->idleBurst() : nullptr, x, y, z);
}

Effect* EffectList::startRing(float x, float y, float z)
{
    return startIdle(stock ? stock->idleRing() : nullptr, x, y, z);
}

Effect* EffectList::startThunder(float x, float y, float z)
{
    return startIdle(stock ? stock->idleThunder() : nullptr, x, y, z);
}

Effect* EffectList::startIdle(Effect* effect, float x, float y, float z)
{
    if (effect == nullptr) return nullptr;
    // Starting sets active, which keeps the next idle search from handing out the same effect
    // twice.
    effect->start(x, y, z);
    add(effect);
    return effect;
}

void EffectList::updateAll()
{
    for (std::uint32_t i = 0; i < count; ++i) {
        Effect* effect = slots[i];
        if (effect == nullptr) continue;
        // An effect that ends in this update leaves its slot in the same pass, so a drawAll that
        // follows no longer shows it.
        effect->update();
        // The effect itself stays in the stock, idle until started again.
        if (effect->active == 0) slots[i] = nullptr;
    }
}

void EffectList::drawAll()
{
    for (std::uint32_t i = 0; i < count; ++i)
        if (slots[i] != nullptr) slots[i]->draw();
}
