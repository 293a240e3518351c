// The clip rule of advancing draws, the time control under it, and motion
// tables switching and restarting clips.
#include <gtest/gtest.h>

#include <memory>

#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_frame.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/x_model.h"
#include "model_test_fixture.h"
#include "x_model_files.h"

using plat::gfx::Matrix;

namespace {

constexpr double UNIT = 0.008;

struct Clip {
    double start, end;
    int plays;
};

class ClipRule : public ModelTest {
protected:
    // A model whose frame Clock stands at x = the tick it is posed at, over
    // ticks 0 to 250, with a clip table of `clips`.
    XModel& model(const std::vector<Clip>& clips)
    {
        auto table = std::make_unique<ClipRangeTable>();
        table->allocate(static_cast<int>(clips.size()), UNIT);
        for (std::size_t i = 0; i < clips.size(); ++i) {
            table->startTimes[i] = clips[i].start;
            table->endTimes[i] = clips[i].end;
            table->playCounts[i] = clips[i].plays;
        }
        tables.push_back(std::move(table));
        models.push_back(std::make_unique<XModel>(device()));
        const std::string file = xmodel::file(xmodel::frame("Clock", 0.0f) +
                                              xmodel::animationSet("Time", {{"Clock", {{0, {0, 0, 0}}, {250, {250, 0, 0}}}}}));
        EXPECT_EQ(models.back()->load(write("clock.x", file).c_str(), nullptr, tables.back().get()), 0);
        return *models.back();
    }
    // The animation time of the pose the frames hold, in seconds.
    static double shown(const XModel& m) { return m.rootFrame->TransformationMatrix.m[3][0] * UNIT; }
    static void select(XModel& m, int clip)
    {
        m.clipTable->selectClip(clip);
        m.restart(m.clipTable->startTimes[clip]);
    }
    static void advance(XModel& m, int draws = 1)
    {
        for (int i = 0; i < draws; ++i) m.drawAnimated(Matrix::identity(), 1);
    }
    // Advancing draws until the time reaches `end`; how many it took.
    static int playTo(XModel& m, double end)
    {
        int draws = 0;
        while (m.getTime() < end && draws < 10000) {
            advance(m);
            ++draws;
        }
        return draws;
    }

    std::vector<std::unique_ptr<ClipRangeTable>> tables;
    std::vector<std::unique_ptr<XModel>> models;
};

}  // namespace

TEST_F(ClipRule, ALoopingClipAdvancesOneUnitPerDrawAndJumpsBackForEver)
{
    XModel& m = model({{0.0, 0.8, 0}});
    select(m, 0);
    EXPECT_DOUBLE_EQ(m.getTime(), 0.0);
    advance(m);
    EXPECT_NEAR(m.getTime(), UNIT, 1e-12);
    EXPECT_NEAR(shown(m), UNIT, 1e-6);
    advance(m);
    EXPECT_NEAR(shown(m), 2 * UNIT, 1e-6);
    const int draws = playTo(m, 0.8) + 2;
    EXPECT_GE(draws, 100);
    EXPECT_LE(draws, 101);
    EXPECT_GE(m.getTime(), 0.8);
    EXPECT_LT(m.getTime(), 0.8 + UNIT);
    for (int lap = 0; lap < 3; ++lap) {
        advance(m);  // finds the end: back to the start, one unit on
        EXPECT_NEAR(shown(m), UNIT, 1e-6);
        playTo(m, 0.8);
    }
    EXPECT_EQ(m.clipTable->playCounter, 0);
}

TEST_F(ClipRule, AClipPlayedOnceOrTwiceHoldsItsEndPoseAndKeepsCounting)
{
    struct Case {
        int plays;
        int jumpsBack;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.plays);
        XModel& m = model({{0.4, 0.8, c.plays}});
        select(m, 0);
        int jumps = 0;
        double last = m.getTime();
        for (int i = 0; i < 400; ++i) {
            advance(m);
            if (m.getTime() < last) ++jumps;
            last = m.getTime();
        }
        EXPECT_EQ(jumps, c.jumpsBack);
        const double held = m.getTime();
        EXPECT_GE(held, 0.8);
        EXPECT_LT(held, 0.8 + UNIT);
        EXPECT_NEAR(shown(m), held, 1e-6);
        const int counted = m.clipTable->playCounter;
        advance(m, 5);
        EXPECT_EQ(m.getTime(), held);
        EXPECT_EQ(m.clipTable->playCounter, counted + 5);
        // Selecting the clip again plays it anew.
        select(m, 0);
        EXPECT_EQ(m.clipTable->playCounter, 0);
        advance(m);
        EXPECT_NEAR(shown(m), 0.4 + UNIT, 1e-6);
    }
}

TEST_F(ClipRule, AClipWhoseStartIsNotBelowItsEndRestartsAtEveryDraw)
{
    // A fresh model has no step yet: it holds the clip's start, like the
    // stages' one clip from 0.0 to 0.0 keeps their first pose.
    XModel& stage = model({{0.0, 0.0, 1}});
    select(stage, 0);
    advance(stage, 5);
    EXPECT_EQ(stage.getTime(), 0.0);
    XModel& fresh = model({{0.4, 0.4, 0}});
    select(fresh, 0);
    advance(fresh, 3);
    EXPECT_NEAR(shown(fresh), 0.4, 1e-6);

    // Once a draw has advanced inside a clip, each restart is followed by
    // one unit.
    XModel& m = model({{0.0, 0.8, 0}, {0.5, 0.3, 0}, {0.5, 0.3, 2}});
    select(m, 0);
    advance(m);
    select(m, 1);
    for (int i = 0; i < 3; ++i) {
        advance(m);
        EXPECT_NEAR(m.getTime(), 0.5 + UNIT, 1e-9);
    }
    select(m, 2);
    advance(m);  // counts 1, below 2: restarts
    EXPECT_NEAR(m.getTime(), 0.5 + UNIT, 1e-9);
    advance(m, 2);  // counts 2 and 3: holds
    EXPECT_EQ(m.clipTable->playCounter, 3);
    EXPECT_NEAR(m.getTime(), 0.5 + UNIT, 1e-9);
}

TEST_F(ClipRule, OnlyAdvancingDrawsMoveTheTime)
{
    XModel& m = model({{0.0, 0.8, 0}});
    select(m, 0);
    for (int i = 0; i < 10; ++i) {
        advance(m);
        const double after = shown(m);
        m.draw(Matrix::identity(), 1);
        m.draw(Matrix::identity(), 1);
        EXPECT_NEAR(shown(m), after, 1e-12);
    }
    EXPECT_NEAR(m.getTime(), 10 * UNIT, 1e-9);

    // Without a clip table the model keeps its pose until given a step.
    XModel unclipped(device());
    ASSERT_EQ(unclipped.load(files.file("clock.x").c_str(), nullptr, nullptr), 0);
    unclipped.restart(0.4);
    unclipped.drawAnimated(Matrix::identity(), 1);
    EXPECT_NEAR(unclipped.getTime(), 0.4, 1e-12);
    unclipped.setTimeStep(0.1);
    unclipped.drawAnimated(Matrix::identity(), 1);
    EXPECT_NEAR(unclipped.getTime(), 0.5, 1e-12);
}

TEST_F(ClipRule, TimeControlWithoutAnAnimationDoesNothing)
{
    XModel m(device());
    ASSERT_EQ(m.load(write("still.x", xmodel::file(xmodel::frame("Still", 0.0f))).c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(m.restart(0.5), -1);
    EXPECT_EQ(m.resetTime(), -1);
    EXPECT_EQ(m.setTrackPosition(0, 0.5), -1);
    m.advanceTime(0.5);
    EXPECT_EQ(m.getTime(), 0.0);
}

TEST_F(ClipRule, ClipTablesRefuseEmptyAndOutOfRangeRequests)
{
    ClipRangeTable table;
    ASSERT_EQ(table.allocate(3, UNIT), 0);
    table.endTimes[2] = 1.0;
    EXPECT_EQ(table.allocate(0, UNIT), -1);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(table.endTimes[2], 1.0);
    table.selectClip(1);
    table.playCounter = 4;
    for (int bad : {3, -1}) EXPECT_EQ(table.selectClip(bad), -1);
    EXPECT_EQ(table.current, 1);
    EXPECT_EQ(table.playCounter, 4);
    ASSERT_EQ(table.allocate(2, 0.01), 0);
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(table.current, 0);
    EXPECT_EQ(table.playCounter, 0);
    EXPECT_EQ(table.endTimes[1], 0.0);
    table.release();
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.endTimes, nullptr);
}

TEST_F(ClipRule, MotionsSelectTheirModelsClipAndRestartIt)
{
    XModel& body = model({{0.0, 0.8, 0}, {0.4, 0.6, 1}, {0.2, 0.3, 0}});
    XModel& other = model({{0.0, 0.5, 0}});
    MotionTable motions;
    EXPECT_EQ(motions.allocate(0), -2);
    ASSERT_EQ(motions.allocate(4), 0);
    const std::pair<XModel*, int> entries[] = {{&body, 0}, {&body, 1}, {&other, 0}, {&body, 5}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        motions.models[i] = entries[i].first;
        motions.clips[i] = entries[i].second;
    }
    ASSERT_EQ(motions.select(1), 0);
    EXPECT_EQ(motions.currentModel(), &body);
    EXPECT_EQ(body.clipTable->current, 1);
    EXPECT_DOUBLE_EQ(body.getTime(), 0.4);
    advance(body, 3);

    for (int bad : {4, -1}) EXPECT_EQ(motions.select(bad), -1);
    EXPECT_EQ(motions.select(3), -3);  // clip 5 of a three-clip table
    EXPECT_EQ(motions.current, 1);
    EXPECT_EQ(body.clipTable->current, 1);
    EXPECT_NEAR(body.getTime(), 0.4 + 3 * UNIT, 1e-9);

    // The once-only clip holds; a restart plays it to its end again, and
    // the counter, not reset, lets it hold there again.
    playTo(body, 0.6);
    advance(body, 3);
    const double held = body.getTime();
    EXPECT_EQ(body.clipTable->playCounter, 3);
    EXPECT_EQ(motions.restart(), 0);
    EXPECT_DOUBLE_EQ(body.getTime(), 0.4);
    EXPECT_GE(playTo(body, 0.6), 20);
    advance(body, 2);
    EXPECT_NEAR(body.getTime(), held, 1e-9);

    // Two motions of one model share its table.
    ASSERT_EQ(motions.select(0), 0);
    EXPECT_EQ(body.clipTable->current, 0);
    ASSERT_EQ(motions.select(2), 0);
    EXPECT_EQ(motions.currentModel(), &other);
    EXPECT_EQ(body.clipTable->current, 0);

    MotionTable unfilled;
    unfilled.count = 1;
    EXPECT_EQ(unfilled.select(0), -2);
    EXPECT_EQ(unfilled.restart(), -1);
    motions.release();
    EXPECT_EQ(motions.count, 0u);
    EXPECT_EQ(motions.currentModel(), nullptr);
}
