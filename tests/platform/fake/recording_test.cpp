/*
 * Checks how much of the device's calls, draws and clears is kept under different recording modes,
 * and that the counts stay complete in each of them. The fixture begins with empty records, and
 * drawFrames then runs whole scenes that gain one quad per frame, so each frame of a run has its
 * own totals. Tests that want a mode other than the default set it before the frames it should
 * apply to.
 */
#include <gtest/gtest.h>

#include "platform/fake/recording.h"
#include "platform/gfx/fake_device_fixture.h"
#include "platform/gfx/fvf.h"

using namespace plat::gfx;
using plat::fake::FrameCounts;
using plat::fake::Recording;

namespace {

constexpr std::uint32_t BOARD_FVF = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Frame n draws n + 1 quads, each with a bind and two state changes.
class RecordingTest : public FakeDeviceTest {
protected:
    void SetUp() override
    {
        const std::vector<BoardVertex> quad = {{-1, -1, 0, 0xFFFFFFFF, 0, 0},
                                               {1, -1, 0, 0xFFFFFFFF, 1, 0},
                                               {1, 1, 0, 0xFFFFFFFF, 1, 1},
                                               {-1, 1, 0, 0xFFFFFFFF, 0, 1}};
        vertices = buffer(quad, BOARD_FVF);
        // Wipes what the set-up left behind, so counts and call indices begin with the first drawn
        // frame.
        host.log().clear();
        host.gfx().clearRecords();
    }
    void drawFrames(int frames)
    {
        for (int f = 0; f < frames; ++f) {
            device->beginScene();
            device->clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
            // f restarts at 0 in each drawFrames call, while the recorded frame number runs on
            // with the presents.
            for (int q = 0; q <= f; ++q) {
                device->setTexture(0, nullptr);
                device->setStreamSource(0, vertices, 0, sizeof(BoardVertex));
                device->setFVF(BOARD_FVF);
                device->drawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
            }
            device->endScene();
            device->present(nullptr, nullptr, nullptr, nullptr);
        }
    }

    VertexBuffer* vertices = nullptr;
};

}  // namespace

TEST_F(RecordingTest, AWindowKeepsItsFramesInFullAndCountsTheRest)
{
    host.setRecording(Recording::frames(2, 3));
    drawFrames(6);
    const auto& log = host.log();
    ASSERT_FALSE(log.calls().empty());
    EXPECT_EQ(log.calls().front().name, "BeginScene");
    EXPECT_EQ(log.calls().front().frame, 2u);
    // The Present that ends frame 3 is its last call.
    EXPECT_EQ(log.calls().back().name, "Present");
    EXPECT_EQ(log.calls().back().frame, 3u);
    // Frame 2 draws 3 quads and frame 3 draws 4, so 7 are kept. The count still covers all six
    // frames: 1 + 2 + 3 + 4 + 5 + 6 = 21.
    EXPECT_EQ(log.named("DrawPrimitive").size(), 3u + 4u);
    EXPECT_EQ(log.count("DrawPrimitive"), 21u);
    EXPECT_EQ(log.count("Present"), 6u);

    // A draw's callIndex points into the kept calls, which begin at frame 2, so it must not count
    // the calls dropped before that.
    const auto& draws = host.gfx().draws();
    ASSERT_EQ(draws.size(), 7u);
    EXPECT_EQ(draws.front().frame, 2u);
    EXPECT_EQ(draws.back().frame, 3u);
    // A kept draw still finds its call.
    EXPECT_EQ(log.calls().at(draws.back().callIndex).name, "DrawPrimitive");
    ASSERT_EQ(host.gfx().clears().size(), 2u);
    EXPECT_EQ(host.gfx().clears()[1].frame, 3u);
}

TEST_F(RecordingTest, CountsOnlyKeepsNothingButWhatEachFrameDid)
{
    host.setRecording(Recording::countsOnly());
    drawFrames(4);
    EXPECT_TRUE(host.log().calls().empty());
    EXPECT_TRUE(host.gfx().draws().empty());
    EXPECT_TRUE(host.gfx().clears().empty());
    // One call per quad: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(host.log().count("SetTexture"), 10u);
    for (std::uint32_t frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // Frame 2, for example, must give {3, 6, 3}: the middle number is the two state changes
        // per quad, the outer ones its draw and its bind.
        EXPECT_EQ(host.gfx().countsOf(frame), (FrameCounts{frame + 1, 2 * (frame + 1), frame + 1}));
    }
    // A frame not yet drawn reads as all zeros.
    EXPECT_EQ(host.gfx().countsOf(4), FrameCounts{});
}

TEST_F(RecordingTest, EveryModeCountsTheSame)
{
    drawFrames(3);
    const FrameCounts kept = host.gfx().countsOf(2);
    const std::size_t draws = host.log().count("DrawPrimitive");
    host.log().clear();
    host.gfx().clearRecords();
    host.setRecording(Recording::countsOnly());
    drawFrames(3);
    // The first run was frames 0 to 2, so the second is 3 to 5; its last frame has 3 quads, just
    // like frame 2.
    EXPECT_EQ(host.gfx().countsOf(5), kept);
    // The clear forgot the frames before it.
    EXPECT_EQ(host.gfx().countsOf(2), FrameCounts{});
    EXPECT_EQ(host.log().count("DrawPrimitive"), draws);
}

TEST_F(RecordingTest, EqualNamesShareOneString)
{
    drawFrames(2);
    const auto calls = host.log().named("SetFVF");
    ASSERT_EQ(calls.size(), 3u);
    // Compares addresses, not text: the first call is from frame 0 and the third from frame 1, yet
    // both refer to the same stored name.
    EXPECT_EQ(&calls[0].name.str(), &calls[2].name.str());
    EXPECT_EQ(host.log().count("NeverCalled"), 0u);
    EXPECT_EQ(host.log().find("NeverCalled"), std::string::npos);
}
