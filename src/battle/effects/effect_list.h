#pragma once

#include <cstdint>
#include <memory>

#include "battle/effects/effect_stock.h"

class Camera;
class DrawList;
class GraphicsDevice;

inline constexpr std::uint32_t EFFECT_SLOT_COUNT = 200;

// The battle's running hit effects, shared by both fighters, with the
// stock they come from. At most 130 effects exist, so the 200 slots never
// fill in play.
class EffectList {
public:
    EffectList() = default;
    ~EffectList() { release(); }
    EffectList(const EffectList&) = delete;
    EffectList& operator=(const EffectList&) = delete;

    // Without a device nothing happens and the list stays empty. Otherwise
    // 200 empty slots and a new stock; when either cannot be allocated the
    // list is released and stays empty. A stock that cannot be filled is
    // left empty: no effect can then be started.
    void init(GraphicsDevice* graphics, DrawList* list, Camera* camera);
    void release();

    // The index of the first empty slot, which now holds the effect; 200
    // when the list is full, has no slots or the effect is null, and
    // nothing is listed.
    std::uint32_t add(Effect* effect);

    // The first idle effect of the kind, started at the point and listed;
    // null when every one of the kind is running (nothing is shown).
    Effect* startBurst(float x, float y, float z);
    Effect* startRing(float x, float y, float z);
    Effect* startThunder(float x, float y, float z);

    // Once per frame: every listed effect updates, and those that have
    // ended leave their slots.
    void updateAll();
    // Queues every listed effect on its draw list, in slot order.
    void drawAll();

    std::unique_ptr<EffectStock> stock;
    std::uint32_t count = 0;
    std::unique_ptr<Effect*[]> slots;

private:
    Effect* startIdle(Effect* effect, float x, float y, float z);
};
