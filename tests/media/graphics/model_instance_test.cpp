// Model instances draw the current motion's model at their transform.
#include "media/graphics/model_instance.h"

#include <gtest/gtest.h>

#include "media/graphics/camera.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/x_model.h"
#include "model_test_fixture.h"
#include "x_model_files.h"

using plat::gfx::Matrix;

namespace {

// Two models made from one file sit in a two-entry motion table, with entry 0 selected. Members
// are destroyed in reverse order, so the table goes before the models it points to, and the models
// before the clip tables given to their load().
class ModelInstanceTest : public ModelTest {
protected:
    ModelInstanceTest() : camera(device()), walk(device()), stand(device())
    {
        const std::string file = xmodel::file(
            xmodel::frame("Root", 0.0f, xmodel::mesh(xmodel::triangleRow("Body", 1))) +
            xmodel::animationSet("Time", {{"Root", {{0, {0, 0, 0}}, {250, {250, 0, 0}}}}}));
        // The 0.008 is the time one draw() adds, which the animation test counts on.
        clips.allocate(1, 0.008);
        clips.endTimes[0] = 1.0;
        walk.load(write("walk.x", file).c_str(), nullptr, &clips);
        standClips.allocate(1, 0.008);
        // Reads the file written for walk, with a clip table of its own, so the two models keep
        // separate times.
        stand.load(files.file("walk.x").c_str(), nullptr, &standClips);
        motions.allocate(2);
        motions.models[0] = &walk;
        motions.models[1] = &stand;
        motions.select(0);
        forget();
    }

    Camera camera;
    ClipRangeTable clips;
    ClipRangeTable standClips;
    XModel walk;
    XModel stand;
    MotionTable motions;
};

}  // namespace

TEST_F(ModelInstanceTest, ItAppliesBlendThenLightThenDrawsTheCurrentModelAtItsTransform)
{
    ModelInstance instance(device(), &camera, &motions);
    EXPECT_EQ(instance.getCamera(), &camera);
    EXPECT_EQ(instance.motionTable, &motions);
    instance.setPosition(0, 0, 5);
    instance.setUniformScale(2);
    // Clears the log here so that its entry 0 is the first call made by draw().
    forget();
    EXPECT_EQ(instance.draw(), 0);
    const std::vector<std::string> names = host.log().names();
    ASSERT_GE(names.size(), 4u);
    // Blend is recognised by its first render state, light by the two switches that follow it.
    EXPECT_EQ(intArg(host.log().calls()[0], 0), plat::gfx::D3DRS_ALPHABLENDENABLE);
    EXPECT_EQ(intArg(host.log().calls()[1], 0), plat::gfx::D3DRS_LIGHTING);
    EXPECT_EQ(names[2], "LightEnable");
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].state.world, instance.worldMatrix());
    // Row vectors are used: the scale lies on the diagonal and the position in the fourth row, so
    // z is m[3][2].
    EXPECT_FLOAT_EQ(draws()[0].state.world.m[0][0], 2.0f);
    EXPECT_FLOAT_EQ(draws()[0].state.world.m[3][2], 5.0f);
}

TEST_F(ModelInstanceTest, DrawAdvancesTheAnimationDrawStillShowsTheLastPose)
{
    ModelInstance instance(device(), &camera, &motions);
    instance.draw();
    instance.draw();
    const double time = walk.getTime();
    // Two draws of 0.008 each.
    EXPECT_NEAR(time, 0.016, 1e-12);
    EXPECT_EQ(instance.drawStill(), 0);
    EXPECT_EQ(instance.drawStill(), 0);
    // Compared exactly, since drawStill() must not touch the time at all.
    EXPECT_EQ(walk.getTime(), time);

    // Switching motions changes what it draws, not the instance.
    ASSERT_EQ(motions.select(1), 0);
    forget();
    instance.draw();
    // A model that is not selected keeps its time, so walk stays at 0.016 while stand is drawn.
    EXPECT_EQ(walk.getTime(), time);
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(ModelInstanceTest, WithoutATableOrAModelItDrawsNothing)
{
    ModelInstance lone(device(), &camera, nullptr);
    // Refusing the null table leaves the instance without one, so both kinds of draw fail below.
    EXPECT_EQ(lone.setMotionTable(nullptr), -1);
    forget();
    EXPECT_EQ(lone.draw(), -1);
    EXPECT_EQ(lone.drawStill(), -1);
    MotionTable empty;
    empty.allocate(1);
    lone.setMotionTable(&empty);
    EXPECT_EQ(lone.draw(), -1);
    // The failing draws give up before blend and light are applied; otherwise their states would
    // be in this log.
    EXPECT_TRUE(host.log().calls().empty());

    // An unloaded model has no device calls of frames: it sets the world
    // matrix and draws nothing.
    XModel unloaded(device());
    // No select() is needed: a freshly allocated table already has entry 0 as its current one.
    empty.models[0] = &unloaded;
    EXPECT_EQ(lone.draw(), 0);
    EXPECT_TRUE(draws().empty());
}
