/*
 * Checks the two ways of emptying a status block and its typed view of the graphic. clearValues
 * zeroes the running values, such as life, position and counter, while reinit also drops the
 * flags, the box, the stagger and the graphic. The graphic is a pointer with a kind beside it, and
 * quad() and model() return it only when both agree.
 */
#include "battle/fighter/status_block.h"

#include <gtest/gtest.h>

#include "battle/billboard_quad.h"
#include "battle/fighter/action_flag.h"
#include "media/graphics/model_instance.h"

TEST(StatusBlockTest, ClearValuesKeepsTheBoxTheFlagsAndTheGraphicWhileReinitStartsOver)
{
    StatusBlock status;
    BillboardQuad quad;
    status.life = 10000;
    status.power = 30;
    status.speed = 0.2f;
    status.turnSpeed = 3;
    status.x = 1;
    status.y = 2;
    status.z = 3;
    status.facing = 90;
    status.counter = 12;
    status.flags.set(ACTION_DASH);
    status.graphic = &quad;
    status.graphicKind = GRAPHIC_QUAD;
    status.halfSize = 0.5f;
    status.height = 1.5f;
    status.stagger = 40;
    status.invincibleFrames = 9;

    // Called before reinit, which would wipe the very things this call must keep.
    status.clearValues();
    EXPECT_EQ(status.life + status.power, 0);
    EXPECT_EQ(status.speed + status.turnSpeed + status.x + status.y + status.z + status.facing, 0.0f);
    EXPECT_EQ(status.counter, 0u);
    EXPECT_TRUE(status.flags.test(ACTION_DASH));
    EXPECT_EQ(status.quad(), &quad);
    EXPECT_EQ(status.halfSize, 0.5f);
    EXPECT_EQ(status.stagger, 40u);

    status.reinit();
    EXPECT_FALSE(status.flags.test(ACTION_DASH));
    // The flags are cleared but not lost: the full set can still be used.
    EXPECT_TRUE(status.flags.inRange(ACTION_FLAG_COUNT - 1));
    EXPECT_EQ(status.graphic, nullptr);
    EXPECT_EQ(status.graphicKind, GRAPHIC_NONE);
    EXPECT_EQ(status.halfSize + status.height, 0.0f);
    EXPECT_EQ(status.stagger + status.invincibleFrames, 0u);
}

TEST(StatusBlockTest, TheGraphicIsSeenAsAQuadOrAModelOnlyWhenItIsOne)
{
    StatusBlock status;
    BillboardQuad quad;
    ModelInstance model(nullptr, nullptr, nullptr);
    status.graphic = &quad;
    status.graphicKind = GRAPHIC_QUAD;
    EXPECT_EQ(status.quad(), &quad);
    EXPECT_EQ(status.model(), nullptr);
    // The kind now says model while the pointer still holds a quad. Neither view may return it, so
    // model() has to look at the object as well as the kind.
    status.graphicKind = GRAPHIC_MODEL;
    EXPECT_EQ(status.quad(), nullptr);
    EXPECT_EQ(status.model(), nullptr);
    status.graphic = &model;
    EXPECT_EQ(status.model(), &model);
    // The reverse case: the object is a model, but the kind alone is enough to hide it.
    status.graphicKind = GRAPHIC_NONE;
    EXPECT_EQ(status.model(), nullptr);
}
