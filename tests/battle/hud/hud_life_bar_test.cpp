// The life bar's two parts: the solid part drops with each hit, the trailing
// part waits and then drains, frame by frame, in every layout that draws it.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>

#include "battle/hud/hud_panel.h"
#include "hud_fixture.h"

namespace {

void drain(HudPanel& panel, int frames)
{
    for (int i = 0; i < frames; ++i) panel.drainLifeBar();
}

}  // namespace

TEST(HudLifeBar, AHitDropsTheSolidPartAtOnceAndTheTrailWaitsSixtyFramesThenDrainsFourAFrame)
{
    HudPanel panel;
    panel.applyDamage(3000);
    EXPECT_EQ(panel.lifeTarget, 7000);
    EXPECT_EQ(panel.lifeShown, 10000);
    EXPECT_EQ(panel.lifeBarDelay, 60);
    // The first 60 calls only count the delay down. The gap of 3000 then takes 750 steps of four:
    // one to 9996, 748 more to 7004, and a last one to 7000, where further calls change nothing.
    drain(panel, 60);
    EXPECT_EQ(panel.lifeShown, 10000);
    EXPECT_EQ(panel.lifeBarDelay, 0);
    panel.drainLifeBar();
    EXPECT_EQ(panel.lifeShown, 9996);
    drain(panel, 748);
    EXPECT_EQ(panel.lifeShown, 7004);
    panel.drainLifeBar();
    EXPECT_EQ(panel.lifeShown, 7000);
    drain(panel, 10);
    EXPECT_EQ(panel.lifeShown, 7000);
    EXPECT_EQ(panel.lifeTarget, 7000);
}

TEST(HudLifeBar, TheTrailStopsExactlyOnTheSolidPartWhenTheGapIsNotAMultipleOfFour)
{
    HudPanel panel;
    panel.applyDamage(6);
    // Sixty calls of waiting and one step of four: 10000 becomes 9996. The target is 9994, so the
    // next step covers only the two that are left instead of overshooting to 9992.
    drain(panel, 61);
    EXPECT_EQ(panel.lifeShown, 9996);
    panel.drainLifeBar();
    EXPECT_EQ(panel.lifeShown, 9994);
}

TEST(HudLifeBar, ASecondHitDuringADrainRestartsTheTrailFromTheLifeBeforeIt)
{
    HudPanel panel;
    panel.applyDamage(3000);
    // A hundred steps of four take the trail from 10000 to 9600. The second hit then moves
    // lifeShown straight to 7000, the target before that hit, so the 2600 still undrained from the
    // first hit vanish at once.
    drain(panel, 60 + 100);
    ASSERT_EQ(panel.lifeShown, 9600);
    panel.applyDamage(1000);
    EXPECT_EQ(panel.lifeShown, 7000);
    EXPECT_EQ(panel.lifeTarget, 6000);
    EXPECT_EQ(panel.lifeBarDelay, 60);
    drain(panel, 60);
    EXPECT_EQ(panel.lifeShown, 7000);
    panel.drainLifeBar();
    EXPECT_EQ(panel.lifeShown, 6996);
}

TEST(HudLifeBar, TheSolidPartStaysWithinAFullBarWhateverTheDamage)
{
    struct Case {
        int life;
        int damage;
        int target;
    };
    // Negative damage raises the life: 3000 minus -2000 gives 5000. The two extreme rows guard the
    // arithmetic: 5000 minus INT_MIN does not fit in an int of 32 bits, and the result must still
    // be the full bar of 10000 and not a wrapped value.
    for (const Case c : {Case{2000, 5000, 0}, Case{10000, 10000, 0}, Case{3000, -2000, 5000},
                         Case{9000, -5000, 10000}, Case{5000, INT_MAX, 0}, Case{5000, INT_MIN, 10000},
                         Case{0, 1, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.life << " - " << c.damage);
        HudPanel panel;
        panel.lifeTarget = c.life;
        panel.applyDamage(c.damage);
        EXPECT_EQ(panel.lifeTarget, c.target);
        // lifeShown was left at 10000, so finding c.life here proves that applyDamage copies the
        // old target into it.
        EXPECT_EQ(panel.lifeShown, c.life);
        EXPECT_EQ(panel.lifeBarDelay, 60);
    }
}

TEST(HudLifeBar, ARaisedLifeLeavesNothingToDrain)
{
    HudPanel panel;
    panel.lifeTarget = 4000;
    panel.lifeShown = 4000;
    // The target rises to 5000 while the trail starts from 4000. Draining does not raise
    // lifeShown, so it stays behind the target even after 200 frames.
    panel.applyDamage(-1000);
    drain(panel, 200);
    EXPECT_EQ(panel.lifeShown, 4000);
    EXPECT_EQ(panel.lifeTarget, 5000);
}

// Each frame as a battle manager runs it: drain, then draw; the drawn trail
// and solid part are measured on the quads the back end received.
struct BarLayout {
    const char* name;
    std::function<void(HudPanel&)> draw;
    float left, top;
    float fullLength;  // pixels of a full bar
    float height;
    int gaugeQuadsBefore;  // gauge quads ahead of the trail (the backing)
};

void PrintTo(const BarLayout& layout, std::ostream* out) { *out << layout.name; }

class HudTrailTest : public HudPanelTest, public testing::WithParamInterface<BarLayout> {};

TEST_P(HudTrailTest, TheDrawnTrailHoldsThenShrinksFrameByFrameDownToTheSolidPart)
{
    const BarLayout& layout = GetParam();
    loadAllImages();
    panel.applyDamage(3000);
    const float solid = layout.fullLength * 0.7f;
    // 820 frames cover the 60 of waiting, the 750 of draining and ten at rest.
    for (int frame = 1; frame <= 820; ++frame) {
        forget();
        panel.drainLifeBar();
        layout.draw(panel);
        const std::vector<HudQuad> gauge = drawnQuadsOf("gauge");
        ASSERT_EQ(gauge.size(), static_cast<std::size_t>(layout.gaugeQuadsBefore + 2)) << "frame " << frame;
        // The solid part is drawn last, over the trail, so it is the back of the list; the trail
        // stands right after any backing.
        const HudQuad& trail = gauge[static_cast<std::size_t>(layout.gaugeQuadsBefore)];
        const HudQuad& front = gauge.back();
        // Draining comes before drawing, so frame 61 already shows 9996 and frame 810 is the first
        // at 7000.
        const int shown = frame <= 60 ? 10000 : std::max(7000, 10000 - 4 * (frame - 60));
        ASSERT_NEAR(trail.width, layout.fullLength * static_cast<float>(shown) / 10000.0f, 2e-3f) << "frame " << frame;
        ASSERT_NEAR(front.width, solid, 2e-3f) << "frame " << frame;
        ASSERT_FLOAT_EQ(trail.left, layout.left);
        ASSERT_FLOAT_EQ(trail.top, layout.top);
        ASSERT_NEAR(trail.height, layout.height, 1e-4f);
        ASSERT_EQ(trail.colour, 0xFFFF8080u);
        ASSERT_EQ(front.colour, 0xFFFFFF80u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, HudTrailTest,
    testing::Values(BarLayout{"PlayerPanel", [](HudPanel& p) { p.drawPlayerPanel(); }, 189, 498, 256, 16, 0},
                    BarLayout{"OpponentBar", [](HudPanel& p) { p.drawOpponentBar(); }, 200, 50, 512, 16, 1},
                    BarLayout{"SplitUpper", [](HudPanel& p) { p.drawSplitPanel(0); }, 132, 225, 256 * 0.71428573f,
                              16 * 0.71428573f, 0},
                    BarLayout{"SplitLower", [](HudPanel& p) { p.drawSplitPanel(1); }, 132, 525, 256 * 0.71428573f,
                              16 * 0.71428573f, 0}),
    [](const testing::TestParamInfo<BarLayout>& info) { return std::string(info.param.name); });
