#pragma once

#include <memory>

#include "battle/billboard_quad.h"
#include "battle/effects/burst_effect.h"
#include "battle/effects/ring_effect.h"
#include "battle/effects/thunder_effect.h"
#include "media/graphics/board.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/gfx/device.h"

class Camera;
class DrawList;

inline constexpr int EFFECT_TEXTURE_COUNT = 3;
inline constexpr int EFFECT_BOARD_COUNT = 10;
inline constexpr int BURST_EFFECT_COUNT = 100;
inline constexpr int RING_EFFECT_COUNT = 20;
inline constexpr int THUNDER_EFFECT_COUNT = 10;
// Quads of each board's pool; boards 4 to 6 are cut but never used.
inline constexpr int EFFECT_POOL_SIZES[EFFECT_BOARD_COUNT] = {200, 200, 200, 200, 0, 0, 0, 200, 20, 120};

// Every hit effect of a battle, built once when it starts: the effect
// images, their regions and template boards, the pools of quads the effects
// draw with, and the 100 bursts, 20 rings and 10 thunders. Starting,
// running and ending an effect allocates nothing.
class EffectStock {
public:
    EffectStock() = default;
    ~EffectStock() { release(); }
    EffectStock(const EffectStock&) = delete;
    EffectStock& operator=(const EffectStock&) = delete;

    // 0; -1 without a device; -2 when an allocation fails, which leaves the
    // stock empty. An image that does not load leaves its effects dark.
    int init(DrawList* list, plat::gfx::Device* device, Camera* camera);
    void release();

    // The first effect of the kind that is not running, from index 0; null
    // when every one runs or the stock is empty.
    BurstEffect* idleBurst() const;
    RingEffect* idleRing() const;
    ThunderEffect* idleThunder() const;

    std::unique_ptr<Texture> textures[EFFECT_TEXTURE_COUNT];
    std::unique_ptr<TextureRegion> regions[EFFECT_BOARD_COUNT];
    std::unique_ptr<Board> boards[EFFECT_BOARD_COUNT];
    std::unique_ptr<BillboardQuad[]> pools[EFFECT_BOARD_COUNT];
    std::unique_ptr<BurstEffect[]> bursts;
    std::unique_ptr<RingEffect[]> rings;
    std::unique_ptr<ThunderEffect[]> thunders;

private:
    int build(DrawList* list, plat::gfx::Device* device, Camera* camera);
    int bindEffects(DrawList* list);
};
