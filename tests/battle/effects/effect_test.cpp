// The effect base: its quad table and the draw every kind without its own
// falls back on.
#include "battle/effects/effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "battle/billboard_quad.h"
#include "effect_fixture.h"

// Uses the Effect base directly, without a derived kind, to pin down what every kind inherits.
// bindModels must come first, since it sets the draw list and sizes the table that setModel then
// fills. The base draw walks that table and queues the quads it finds.
static_assert(std::has_virtual_destructor_v<Effect>, "effects are deleted through the base");

TEST_F(EffectTest, BindingRefusesNoListNoQuadsAndIndicesOutsideTheTable)
{
    Effect effect;
    BillboardQuad quad;
    EXPECT_EQ(effect.bindModels(nullptr, 3), -1);
    EXPECT_EQ(effect.bindModels(&drawList, 0), -1);
    EXPECT_EQ(effect.bindModels(&drawList, -2), -1);
    EXPECT_EQ(effect.modelCount, 0);
    // Before a successful binding the table has no entries, so even index 0 is out of range.
    EXPECT_EQ(effect.setModel(0, &quad), -1);

    ASSERT_EQ(effect.bindModels(&drawList, 3), 0);
    EXPECT_EQ(effect.drawList, &drawList);
    EXPECT_EQ(effect.modelCount, 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(effect.models[k], nullptr);
    EXPECT_EQ(effect.setModel(3, &quad), -1);
    EXPECT_EQ(effect.setModel(-1, &quad), -1);
    EXPECT_EQ(effect.setModel(1, nullptr), -1);
    EXPECT_EQ(effect.setModel(2, &quad), 0);
    EXPECT_EQ(effect.models[2], &quad);

    // The quad is a local variable, so clear may only forget the pointer and must not delete it.
    effect.clear();
    EXPECT_EQ(effect.modelCount, 0);
    EXPECT_EQ(effect.models, nullptr);
    EXPECT_EQ(effect.drawList, nullptr);
}

TEST_F(EffectTest, TheBaseNeitherStartsNorUpdatesAndDrawsEveryQuadAtItsPointAndScale)
{
    Effect effect;
    BillboardQuad first, last;
    ASSERT_EQ(effect.bindModels(&drawList, 3), 0);
    // Slot 1 stays null on purpose, so the draw meets a gap between two quads.
    effect.setModel(0, &first);
    effect.setModel(2, &last);
    EXPECT_EQ(effect.start(1, 2, 3), -1);
    EXPECT_EQ(effect.update(), -1);
    EXPECT_EQ(effect.active, 0);
    EXPECT_EQ(effect.counter, 0u);

    first.setCamera(&camera);
    effect.x = 1;
    effect.y = 2;
    effect.z = 3;
    effect.scale = 4;
    // The effect is still inactive here. The base draw queues its quads without asking for active.
    EXPECT_EQ(effect.draw(), 0);
    // The empty slot of the table is skipped.
    EXPECT_EQ(queued(), (std::vector<const Object3D*>{std::min<const Object3D*>(&first, &last),
                                                      std::max<const Object3D*>(&first, &last)}));
    for (const BillboardQuad* quad : {&first, &last}) {
        EXPECT_EQ(quad->position, (plat::gfx::Vector3{1, 2, 3}));
        EXPECT_FLOAT_EQ(quad->scale.m[0][0], 4);
        EXPECT_FLOAT_EQ(quad->scale.m[1][1], 4);
        EXPECT_FLOAT_EQ(quad->scale.m[2][2], 4);
    }
    // The camera stands at z -10, so the offsets are 1, 2 and 13, and 13 squared is 169.
    EXPECT_NEAR(first.getCameraDistance(), std::sqrt(1.0f + 4.0f + 169.0f), 1e-4f);
}
