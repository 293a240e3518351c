/*
 * Pins down which render states a BlendState sends by reading them back from the fake host's call
 * log. The expectations rest on a record of what was last sent that all instances share: apply
 * compares against it and sends only differences, and a change to off leaves the factors for
 * later. Constructing, initialising or resetting any instance clears that record, so a test must
 * make its instances before the applies it wants to compare.
 */
#include "media/graphics/blend_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_graphics.h"

using namespace plat::gfx;

namespace {

using Sent = std::vector<std::pair<std::int64_t, std::int64_t>>;

class BlendStateTest : public FakeGraphicsTest {
protected:
    // Render states sent since the last call, in order.
    Sent sent()
    {
        Sent out;
        for (const auto& c : calls("SetRenderState")) out.emplace_back(intArg(c, 0), intArg(c, 1));
        // The whole log is cleared, so calling sent() and dropping the result is how the tests
        // skip earlier calls.
        host.log().clear();
        return out;
    }

    BlendState make(std::uint8_t on, std::uint32_t source, std::uint32_t dest)
    {
        BlendState state;
        state.init(device());
        // This has to follow init, which resets the switch and would undo it.
        state.set(on, source, dest);
        return state;
    }
};

constexpr std::int64_t ENABLE = D3DRS_ALPHABLENDENABLE;
constexpr std::int64_t SRC = D3DRS_SRCBLEND;
constexpr std::int64_t DEST = D3DRS_DESTBLEND;

}  // namespace

TEST_F(BlendStateTest, AfterAResetTheSwitchCountsAsOnAndTheFactorsAsUnsent)
{
    BlendState alpha = make(1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    alpha.apply();
    // No switch is sent, because on is what is assumed after a reset; 5 and 6 are the two factors
    // given to make.
    EXPECT_EQ(sent(), (Sent{{SRC, 5}, {DEST, 6}}));
    alpha.apply();
    EXPECT_EQ(sent(), Sent{});
}

TEST_F(BlendStateTest, SwitchingOffSendsOnlyTheSwitchAndLaterFactorsStillFollow)
{
    BlendState additive = make(1, D3DBLEND_SRCALPHA, D3DBLEND_ONE);
    BlendState off = make(0, D3DBLEND_ONE, D3DBLEND_ZERO);
    BlendState offOther = make(0, D3DBLEND_ZERO, D3DBLEND_SRCCOLOR);
    additive.apply();
    sent();

    off.apply();
    EXPECT_EQ(sent(), (Sent{{ENABLE, 0}}));
    // The switch did not change this time, so the factors are compared and sent.
    offOther.apply();
    EXPECT_EQ(sent(), (Sent{{SRC, D3DBLEND_ZERO}, {DEST, D3DBLEND_SRCCOLOR}}));
    additive.apply();
    EXPECT_EQ(sent(), (Sent{{ENABLE, 1}, {SRC, D3DBLEND_SRCALPHA}, {DEST, D3DBLEND_ONE}}));
    // Only the factor that differs goes.
    make(1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);  // also forgets what was sent
    additive.apply();
    sent();
    // Copying does not clear the shared record, so alpha is compared with what additive sent and
    // only its destination factor differs.
    BlendState alpha = additive;
    alpha.setDestBlend(D3DBLEND_INVSRCALPHA);
    alpha.apply();
    EXPECT_EQ(sent(), (Sent{{DEST, D3DBLEND_INVSRCALPHA}}));
}

TEST_F(BlendStateTest, OffRightAfterAResetSendsTheSwitchThenTheFactorsOnTheNextApply)
{
    BlendState off = make(0, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    off.apply();
    EXPECT_EQ(sent(), (Sent{{ENABLE, 0}}));
    // The switch now matches, so this second apply gets to the factors, which have not been sent
    // since the reset.
    off.apply();
    EXPECT_EQ(sent(), (Sent{{SRC, 5}, {DEST, 6}}));
}

TEST_F(BlendStateTest, ConstructingInitialisingOrResettingAnyInstanceForgetsWhatWasSent)
{
    BlendState alpha = make(1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    const std::function<void()> forgetters[] = {
        [] { BlendState temporary; },
        [this] {
            BlendState other;
            other.init(device());
        },
        [] {
            BlendState other;
            other.reset();
        },
        [] {
            BlendState other;
            other.init(nullptr);
        },
    };
    for (const auto& forget : forgetters) {
        alpha.apply();
        sent();
        forget();
        alpha.apply();
        EXPECT_EQ(sent(), (Sent{{SRC, 5}, {DEST, 6}}));
    }
}

TEST_F(BlendStateTest, DefaultsAndAMissingDevice)
{
    BlendState state;
    EXPECT_EQ(state.device, nullptr);
    EXPECT_EQ(state.enabled, 0);
    EXPECT_EQ(state.sourceBlend, D3DBLEND_SRCALPHA);
    EXPECT_EQ(state.destBlend, D3DBLEND_INVSRCALPHA);
    EXPECT_EQ(state.init(nullptr), -1);
    EXPECT_EQ(state.device, nullptr);
    state.set(1, D3DBLEND_ONE, D3DBLEND_ONE);
    // Without a device nothing goes out, even though the state is switched on.
    state.apply();
    EXPECT_EQ(sent(), Sent{});
    EXPECT_EQ(state.init(device()), 0);
    EXPECT_EQ(state.enabled, 0);  // init resets
}
