// The battle's list of running effects: its slots, the per-frame update and
// draw, starting effects of each kind and what happens when a kind runs out.
#include "battle/effects/effect_list.h"

#include <gtest/gtest.h>

#include "battle/effects/standard_hit_effect.h"
#include "effect_fixture.h"

namespace {

class EffectListTest : public EffectTest {
protected:
    // The effect images are not needed: a stock without them is complete.
    EffectListTest() { effects.init(graphics.get(), &drawList, &camera); }
    EffectList effects;
};

// An effect that counts what the list asks of it and ends after a given
// number of updates.
class CountingEffect : public Effect {
public:
    CountingEffect() { active = 1; }
    int update() override
    {
        ++updates;
        if (updates >= lifetime) active = 0;
        return 0;
    }
    int draw() override
    {
        ++draws;
        return 0;
    }
    int lifetime = 1000;
    int updates = 0;
    int draws = 0;
};

std::uint32_t listed(const EffectList& list)
{
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < list.count; ++i) n += list.slots[i] != nullptr ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(EffectListTest, WithoutADeviceTheListStaysEmptyAndStartsNothing)
{
    for (GraphicsDevice* noDevice : {static_cast<GraphicsDevice*>(nullptr), new GraphicsDevice(window)}) {
        EffectList list;
        list.init(noDevice, &drawList, &camera);
        EXPECT_EQ(list.count, 0u);
        EXPECT_EQ(list.slots, nullptr);
        EXPECT_EQ(list.stock, nullptr);
        CountingEffect effect;
        EXPECT_EQ(list.add(&effect), EFFECT_SLOT_COUNT);
        EXPECT_EQ(list.startBurst(0, 0, 0), nullptr);
        EXPECT_EQ(list.startRing(0, 0, 0), nullptr);
        EXPECT_EQ(list.startThunder(0, 0, 0), nullptr);
        spawnStandardHitEffect(&list, 0, 0, 0);
        list.updateAll();
        list.drawAll();
        EXPECT_EQ(effect.updates, 0);
        delete noDevice;
    }
    spawnStandardHitEffect(nullptr, 0, 0, 0);
}

TEST_F(EffectListTest, AddTakesTheFirstEmptySlotAndAFullListListsNothingMore)
{
    ASSERT_EQ(effects.count, EFFECT_SLOT_COUNT);
    ASSERT_NE(effects.stock, nullptr);
    std::vector<CountingEffect> running(EFFECT_SLOT_COUNT + 1);
    for (std::uint32_t i = 0; i < EFFECT_SLOT_COUNT; ++i) EXPECT_EQ(effects.add(&running[i]), i);
    EXPECT_EQ(effects.add(&running[EFFECT_SLOT_COUNT]), EFFECT_SLOT_COUNT);
    EXPECT_EQ(effects.add(nullptr), EFFECT_SLOT_COUNT);
    effects.slots[57] = nullptr;
    effects.slots[3] = nullptr;
    EXPECT_EQ(effects.add(&running[EFFECT_SLOT_COUNT]), 3u);
    EXPECT_EQ(effects.add(&running[EFFECT_SLOT_COUNT]), 57u);
    effects.slots.reset();
    effects.count = 0;
}

TEST_F(EffectListTest, EachFrameUpdatesAndDrawsEveryListedEffectOnceAndDropsThoseThatEnded)
{
    // Every slot taken, the last included; effects end after 1 to 3 updates.
    std::vector<CountingEffect> running(EFFECT_SLOT_COUNT);
    for (std::uint32_t i = 0; i < EFFECT_SLOT_COUNT; ++i) {
        running[i].lifetime = 1 + static_cast<int>(i % 3);
        effects.add(&running[i]);
    }
    effects.drawAll();
    effects.updateAll();
    for (const CountingEffect& e : running) {
        EXPECT_EQ(e.draws, 1);
        EXPECT_EQ(e.updates, 1);
    }
    EXPECT_EQ(effects.slots[0], nullptr);
    EXPECT_EQ(effects.slots[EFFECT_SLOT_COUNT - 1], &running[EFFECT_SLOT_COUNT - 1]);
    EXPECT_EQ(listed(effects), EFFECT_SLOT_COUNT - 67);
    effects.updateAll();
    effects.updateAll();
    EXPECT_EQ(listed(effects), 0u);
    EXPECT_EQ(running[EFFECT_SLOT_COUNT - 1].updates, 2);
}

TEST_F(EffectListTest, TheStandardHitEffectIsABurstOnTheHitPointSeenBeforeItsFirstUpdate)
{
    spawnStandardHitEffect(&effects, 1, 2, 3);
    BurstEffect& burst = effects.stock->bursts[0];
    ASSERT_EQ(effects.slots[0], &burst);
    EXPECT_EQ(burst.active, 1);
    EXPECT_EQ(burst.counter, 0u);
    effects.drawAll();
    ASSERT_EQ(drawList.count(), BURST_SPARK_COUNT);
    for (int i = 0; i < BURST_SPARK_COUNT; ++i) EXPECT_EQ(burst.models[i]->position, (plat::gfx::Vector3{1, 2, 3}));
    for (std::uint32_t n = 0; n < BURST_LIFETIME; ++n) effects.updateAll();
    EXPECT_EQ(effects.slots[0], &burst);
    effects.updateAll();
    EXPECT_EQ(effects.slots[0], nullptr);
    EXPECT_EQ(burst.active, 0);
}

TEST_F(EffectListTest, AnExhaustedKindDropsOnlyThatEffect)
{
    for (int i = 0; i < BURST_EFFECT_COUNT; ++i) spawnStandardHitEffect(&effects, 0, 0, static_cast<float>(i));
    for (int i = 0; i < BURST_EFFECT_COUNT; ++i) ASSERT_EQ(effects.slots[i], &effects.stock->bursts[i]);
    // The 101st hit shows nothing and lists nothing.
    EXPECT_EQ(effects.startBurst(9, 9, 9), nullptr);
    spawnStandardHitEffect(&effects, 9, 9, 9);
    EXPECT_EQ(listed(effects), static_cast<std::uint32_t>(BURST_EFFECT_COUNT));
    for (int i = 0; i < BURST_EFFECT_COUNT; ++i) EXPECT_EQ(effects.stock->bursts[i].z, static_cast<float>(i));
    // The other kinds still start, each until its own pool runs out.
    for (int i = 0; i < RING_EFFECT_COUNT; ++i) EXPECT_EQ(effects.startRing(0, 0, 0), &effects.stock->rings[i]);
    EXPECT_EQ(effects.startRing(0, 0, 0), nullptr);
    for (int i = 0; i < THUNDER_EFFECT_COUNT; ++i)
        EXPECT_EQ(effects.startThunder(0, 0, 0), &effects.stock->thunders[i]);
    EXPECT_EQ(effects.startThunder(0, 0, 0), nullptr);
    // Every effect of the stock runs at once: the list still has room.
    EXPECT_EQ(listed(effects), 130u);
    effects.drawAll();
    EXPECT_EQ(drawList.count(), BURST_EFFECT_COUNT * BURST_SPARK_COUNT + RING_EFFECT_COUNT + 12 * THUNDER_EFFECT_COUNT);

    // Once the bursts have ended, the next hit takes the first one again.
    for (std::uint32_t n = 0; n <= BURST_LIFETIME; ++n) effects.updateAll();
    EXPECT_EQ(listed(effects), 0u);
    spawnStandardHitEffect(&effects, 4, 5, 6);
    EXPECT_EQ(effects.slots[0], &effects.stock->bursts[0]);
    EXPECT_EQ(effects.stock->bursts[0].x, 4.0f);
}
