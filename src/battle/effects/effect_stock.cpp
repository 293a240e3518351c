/*
 * Builds the whole chain behind the hit effects and hands out idle ones. init clears any earlier
 * contents and runs build, which makes textures, regions, boards, quad pools and effects in that
 * order, since each stage points into the one before; bindEffects then gives every effect its own
 * fixed quads. From then on the idle searches only read the active flags. Any failed allocation
 * ends in a full release, so the stock is either complete or empty.
 */
#include "battle/effects/effect_stock.h"

#include <new>

#include "platform/gfx/render_states.h"

namespace {

// The index here is the texture number used in the first column of CUTS.
constexpr const char* TEXTURE_PATHS[EFFECT_TEXTURE_COUNT] = {
    ".\\material\\effect\\particle.tga",
    ".\\material\\effect\\ring2.tga",
    ".\\material\\effect\\thunder.tga",
};

// One board's source: the texture index, the rectangle cut from it and the anchor handed to the
// board.
struct BoardCut {
    int texture;
    int x, y, w, h;
    float anchorX, anchorY;
};

// The row number is also the index into regions, boards, pools and EFFECT_POOL_SIZES, so moving a
// row means changing the pool constants and sizes with it.
constexpr BoardCut CUTS[EFFECT_BOARD_COUNT] = {
    {0, 0, 0, 16, 16, 0.5f, 0.5f},   {0, 16, 0, 16, 16, 0.5f, 0.5f},  {0, 32, 0, 16, 16, 0.5f, 0.5f},
    {0, 48, 0, 16, 16, 0.5f, 0.5f},  {0, 0, 16, 16, 16, 0.5f, 0.5f},  {0, 16, 16, 16, 16, 0.5f, 0.5f},
    {0, 32, 16, 16, 16, 0.5f, 0.5f}, {0, 48, 16, 16, 16, 0.5f, 0.5f}, {1, 0, 0, 256, 256, 0.5f, 0.5f},
    // Bolts grow from their root at the bottom of the image.
    {2, 0, 0, 32, 256, 0.5f, 0.0f},
};

// The pools a burst's sparks come from, two quads of each.
constexpr int BURST_POOLS[] = {0, 1, 2, 3, 7};
constexpr int RING_POOL = 8;
constexpr int THUNDER_POOL = 9;

// Returns the lowest idle index without marking it; the effect counts as taken only once its start
// sets active. A null table is an empty stock.
template <typename Kind>
Kind* firstIdle(Kind* table, int count)
{
    if (table == nullptr) return nullptr;
    for (int i = 0; i < count; ++i)
        if (table[i].active == 0) return &table[i];
    return nullptr;
}

}  // namespace

int EffectStock::init(DrawList* list, plat::gfx::Device* device, Camera* camera)
{
    if (device == nullptr) return -1;
    release();
    // build can stop halfway, so whatever it had already made is dropped here.
    if (build(list, device, camera) != 0) {
        release();
        return -2;
    }
    return 0;
}

int EffectStock::build(DrawList* list, plat::gfx::Device* device, Camera* camera)
{
    for (int t = 0; t < EFFECT_TEXTURE_COUNT; ++t) {
        textures[t].reset(new (std::nothrow) Texture(device));
        if (!textures[t]) return -2;
        // The load result is not checked, so an image that fails to load does not stop the build.
        textures[t]->load(TEXTURE_PATHS[t], 0, 0, 0, 0, 0);
    }
    for (int k = 0; k < EFFECT_BOARD_COUNT; ++k) {
        const BoardCut& cut = CUTS[k];
        regions[k].reset(new (std::nothrow) TextureRegion(textures[cut.texture].get(), cut.x, cut.y, cut.w, cut.h));
        if (!regions[k]) return -2;
    }
    for (int k = 0; k < EFFECT_BOARD_COUNT; ++k) {
        boards[k].reset(new (std::nothrow) Board(device, camera, regions[k].get(), CUTS[k].anchorX, CUTS[k].anchorY));
        if (!boards[k]) return -2;
        setUnlitAdditive(*boards[k]);
        boards[k]->setBillboard(1);
    }
    for (int k = 0; k < EFFECT_BOARD_COUNT; ++k) {
        const int size = EFFECT_POOL_SIZES[k];
        // Pools 4 to 6 stay null, so no effect may name them in its pool constants.
        if (size == 0) continue;
        pools[k].reset(new (std::nothrow) BillboardQuad[static_cast<std::size_t>(size)]);
        if (!pools[k]) return -2;
        for (int q = 0; q < size; ++q) {
            pools[k][q].attach(boards[k].get());
            setUnlitAdditive(pools[k][q]);
        }
    }
    bursts.reset(new (std::nothrow) BurstEffect[BURST_EFFECT_COUNT]);
    rings.reset(new (std::nothrow) RingEffect[RING_EFFECT_COUNT]);
    thunders.reset(new (std::nothrow) ThunderEffect[THUNDER_EFFECT_COUNT]);
    if (!bursts || !rings || !thunders) return -2;
    return bindEffects(list);
}

int EffectStock::bindEffects(DrawList* list)
{
    // A null draw list leaves the effects without quads (setModel refuses
    // them): they run unseen.
    for (int b = 0; b < BURST_EFFECT_COUNT; ++b) {
        // Only a failed allocation stops the build; the -1 for a null draw list is let through.
        if (bursts[b].bindModels(list, BURST_SPARK_COUNT) == -2) return -2;
        int spark = 0;
        for (int pool : BURST_POOLS) {
            // Burst b owns quads 2b and 2b+1 in each of the five pools, ten in all. Burst 99 takes
            // 198 and 199, the last of 200, so raising the burst count needs larger pools.
            bursts[b].setModel(spark++, &pools[pool][2 * b]);
            bursts[b].setModel(spark++, &pools[pool][2 * b + 1]);
        }
    }
    for (int r = 0; r < RING_EFFECT_COUNT; ++r) {
        if (rings[r].bindModels(list, 1) == -2) return -2;
        // Ring r owns quad r, so the pool of 20 matches the 20 rings exactly.
        rings[r].setModel(0, &pools[RING_POOL][r]);
    }
    for (int t = 0; t < THUNDER_EFFECT_COUNT; ++t) {
        if (thunders[t].bindModels(list, THUNDER_BOLT_COUNT) == -2) return -2;
        // Each thunder owns a run of twelve quads: thunder 0 has 0 to 11, and thunder 9 has 108 to
        // 119, the end of the pool of 120.
        for (int k = 0; k < THUNDER_BOLT_COUNT; ++k)
            thunders[t].setModel(k, &pools[THUNDER_POOL][THUNDER_BOLT_COUNT * t + k]);
    }
    return 0;
}

void EffectStock::release()
{
    // Effects point at quads, quads at boards, boards at regions, regions
    // at textures: each goes before what it points at.
    bursts.reset();
    rings.reset();
    thunders.reset();
    for (auto& pool : pools) pool.reset();
    for (auto& board : boards) board.reset();
    for (auto& region : regions) region.reset();
    for (auto& texture : textures) texture.reset();
}

BurstEffect* EffectStock::idleBurst() const { return firstIdle(bursts.get(), BURST_EFFECT_COUNT); }

RingEffect* EffectStock::idleRing() const { return firstIdle(rings.get(), RING_EFFECT_COUNT); }

ThunderEffect* EffectStock::idleThunder() const { return firstIdle(thunders.get(), THUNDER_EFFECT_COUNT); }
