#include <gtest/gtest.h>

#include <cstdint>

#include "platform/fake/input_timeline.h"
#include "platform/fake/virtual_clock.h"

using plat::fake::InputTimeline;
using plat::fake::VirtualClock;

namespace {

// A state of eight buttons, one bit each.
using Buttons = std::uint8_t;

InputTimeline<Buttons>::Edit hold(int button)
{
    return [button](Buttons& state) { state = static_cast<Buttons>(state | (1u << button)); };
}

void presentFrames(VirtualClock& clock, int frames)
{
    for (int n = 0; n < frames; ++n) clock.markPresent();
}

}  // namespace

TEST(InputTimelineTest, SpansApplyWithinTheirFramesOverTheBaseInOrder)
{
    VirtualClock clock;
    InputTimeline<Buttons> timeline(clock, 0x80);
    timeline.during(1, 2, hold(0));
    timeline.during(2, 3, hold(1));
    timeline.during(2, 2, [](Buttons& state) { state = 0; });
    timeline.during(2, 2, hold(2));

    const Buttons expected[] = {0x80, 0x81, 0x04, 0x82, 0x80};
    for (Buttons want : expected) {
        SCOPED_TRACE(clock.presents());
        EXPECT_EQ(timeline.next(), want);
        clock.markPresent();
    }
}

// A long run scripts a press for every frame: what has ended is let go, so
// a read costs what is still to come, not all that ever was.
TEST(InputTimelineTest, LetsGoOfSpansThatHaveEnded)
{
    VirtualClock clock;
    InputTimeline<Buttons> timeline(clock, 0);
    for (std::uint64_t frame = 0; frame < 1000; ++frame) timeline.during(frame, frame, hold(frame % 2 == 0 ? 0 : 1));
    timeline.during(0, 2000, hold(7));

    presentFrames(clock, 999);
    EXPECT_EQ(timeline.next(), 0x82);
    EXPECT_EQ(timeline.spansHeld(), 2u);
    clock.markPresent();
    EXPECT_EQ(timeline.next(), 0x80);
    EXPECT_EQ(timeline.spansHeld(), 1u);

    // Added after the reads moved on, a span of an earlier frame never applies.
    timeline.during(5, 5, hold(3));
    EXPECT_EQ(timeline.next(), 0x80);
    EXPECT_EQ(timeline.spansHeld(), 1u);
}
