/*
 * Runs JoystickSet against the fake host's controllers and checks both the records it fills and
 * the order of its device calls. A case attaches controllers first, because init is what
 * enumerates them, then polls and compares the records with what the fake was told to report.
 * During init an unusable controller is skipped, while a failure in the later set-up steps empties
 * the whole set. Clearing the log limits a count to the calls that follow.
 */
#include "media/input/joystick_set.h"

#include "media_input_fixture.h"

using namespace plat::input;
using plat::fake::ControllerLayout;

namespace {

class JoystickSetTest : public MediaInputFixture {
protected:
    void SetUp() override
    {
        MediaInputFixture::SetUp();
        makeInput();
    }
    void attach(std::uint32_t n, std::uint32_t axes = 2)
    {
        for (std::uint32_t i = 0; i < n; ++i) host.input().attachController(ControllerLayout{"", axes});
    }
    // An empty set refuses each index from -1 to JOYSTICK_MAX with -1. That differs from a set
    // with pads whose ready is 0, where poll of a valid index returns 0.
    void expectEmpty()
    {
        EXPECT_EQ(set.capacity, 0);
        EXPECT_EQ(set.count, 0);
        EXPECT_EQ(set.input, nullptr);
        EXPECT_FALSE(set.devices);
        EXPECT_FALSE(set.states);
        EXPECT_EQ(set.ready, 0);
        for (std::int32_t i = -1; i <= JOYSTICK_MAX; ++i) EXPECT_EQ(set.poll(i), -1) << i;
    }
    // Every device made was released again.
    void expectAllReleased()
    {
        // Only a CreateDevice that succeeded needs a matching Release. Requiring made to be above
        // 0 keeps the comparison from passing as 0 == 0.
        std::size_t made = 0;
        for (const auto& c : host.log().named("CreateDevice")) made += c.result == plat::OK ? 1 : 0;
        EXPECT_GT(made, 0u);
        EXPECT_EQ(host.log().count("Release"), made);
    }
    // (device, object id) of every range sent, in order.
    std::vector<std::pair<std::string, std::int64_t>> rangesSent()
    {
        std::vector<std::pair<std::string, std::int64_t>> sent;
        for (const auto& c : host.log().named("SetProperty")) {
            if (std::get<std::int64_t>(c.args[1]) != DIPROP_RANGE) continue;
            sent.emplace_back(std::get<std::string>(c.args[0]), std::get<std::int64_t>(c.args[4]));
        }
        return sent;
    }

    JoystickSet set;
};

// The id holds an axis type and an instance number but nothing about the pad, so an id found on
// one controller can be sent to another that lacks that axis.
constexpr std::int64_t axisId(std::uint32_t n) { return DIDFT_ABSAXIS | didftMakeInstance(n); }

}  // namespace

TEST_F(JoystickSetTest, NoControllerLeavesTheEmptySet)
{
    set.init(input.get());
    EXPECT_EQ(host.log().count("EnumDevices"), 1u);
    expectEmpty();
}

TEST_F(JoystickSetTest, WithoutDirectInputNothingIsEnumerated)
{
    attach(1);
    InputSystem none(nullptr, nullptr);
    set.init(&none);
    EXPECT_EQ(host.log().count("EnumDevices"), 0u);
    expectEmpty();
}

TEST_F(JoystickSetTest, FirstFourControllersBecomePadsAndTheFifthIsNotTouched)
{
    attach(5);
    set.init(input.get());
    EXPECT_EQ(set.capacity, 4);
    EXPECT_EQ(set.count, 4);
    EXPECT_EQ(set.ready, 1);
    EXPECT_EQ(devicesOf("CreateDevice"), (Names{"controller0", "controller1", "controller2", "controller3"}));
    EXPECT_EQ(devicesOf("Acquire"), (Names{"controller0", "controller1", "controller2", "controller3"}));
    for (std::uint32_t i = 0; i < 4; ++i) host.input().controller(i).state().buttons[i] = true;
    EXPECT_EQ(set.pollAll(), 0);
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(set.states[i].rgbButtons[i], 0x80) << i;
    EXPECT_EQ(set.poll(4), -1);
}

TEST_F(JoystickSetTest, AControllerThatCannotBeUsedIsSkippedAndItsSlotReused)
{
    attach(3);
    for (std::uint32_t i = 0; i < 3; ++i) host.input().controller(i).state().buttons[i] = true;
    // The two faults fall on either side of device creation. When CreateDevice fails there is
    // nothing to release; when GetCapabilities fails the device exists and init must release it.
    // The list is read before pads goes out of scope, so it shows init's releases alone.
    for (const char* fault : {"controller1.CreateDevice", "controller1.GetCapabilities"}) {
        host.faults().clearAll();
        host.faults().failOnce(fault);
        host.log().clear();
        JoystickSet pads;
        pads.init(input.get());
        EXPECT_EQ(pads.count, 2) << fault;
        EXPECT_EQ(pads.ready, 1) << fault;
        pads.pollAll();
        EXPECT_EQ(pads.states[0].rgbButtons[0], 0x80) << fault;
        EXPECT_EQ(pads.states[1].rgbButtons[2], 0x80) << fault;  // the third controller moved up
        EXPECT_EQ(pads.states[2].rgbButtons[2], 0x00) << fault;
        const Names released = devicesOf("Release");
        EXPECT_EQ(released, std::string(fault) == "controller1.GetCapabilities" ? Names{"controller1"} : Names{})
            << fault;
    }
}

TEST_F(JoystickSetTest, AnyStepFailingOnAnyPadLeavesNoPads)
{
    attach(2);
    // Each pad has two axes: the second pad's fifth property call is its axis mode.
    struct Case {
        const char* fault;
        std::uint32_t use;
        const char* neverReached;
    };
    // Each step runs over both pads before the next begins, so a fault on one pad keeps the later
    // step from starting on either. In the last case each pad's two axes are enumerated and each
    // range goes to both pads: 2 x 2 = 4 range calls on controller1, then the axis mode as its
    // fifth.
    for (const Case& c : {Case{"EnumDevices", 1, "SetDataFormat"},
                          Case{"controller1.SetDataFormat", 1, "SetCooperativeLevel"},
                          Case{"controller1.SetCooperativeLevel", 1, "EnumObjects"},
                          Case{"controller0.EnumObjects", 1, "Acquire"},
                          Case{"controller1.SetProperty", 5, "Acquire"}}) {
        host.faults().clearAll();
        host.faults().failOnUse(c.fault, c.use);
        host.log().clear();
        set.init(input.get());
        SCOPED_TRACE(c.fault);
        expectEmpty();
        EXPECT_EQ(host.log().count(c.neverReached), 0u);
        // A failed enumeration makes no device, and expectAllReleased requires at least one.
        if (std::string(c.fault) != "EnumDevices") expectAllReleased();
    }
}

TEST_F(JoystickSetTest, SetUpOrderAndRecords)
{
    attach(2);
    set.init(input.get());
    ASSERT_EQ(set.ready, 1);
    std::vector<std::string> steps;
    const Names stepNames{"SetDataFormat", "SetCooperativeLevel", "EnumObjects", "SetProperty", "Acquire"};
    for (const auto& c : host.log().calls()) {
        if (std::find(stepNames.begin(), stepNames.end(), c.name) == stepNames.end()) continue;
        // Ranges are sent while the axes are being enumerated, so they would break up the list of
        // steps; the axis mode calls stay in.
        if (c.name == "SetProperty" && std::get<std::int64_t>(c.args[1]) == DIPROP_RANGE) continue;
        steps.push_back(c.name + " " + std::get<std::string>(c.args[0]));
    }
    EXPECT_EQ(steps, (Names{"SetDataFormat controller0", "SetDataFormat controller1",
                            "SetCooperativeLevel controller0", "SetCooperativeLevel controller1",
                            "EnumObjects controller0", "EnumObjects controller1", "SetProperty controller0",
                            "SetProperty controller1", "Acquire controller0", "Acquire controller1"}));

    const auto enumerated = host.log().named("EnumDevices");
    ASSERT_EQ(enumerated.size(), 1u);
    EXPECT_EQ(enumerated[0].args, (std::vector<plat::fake::Value>{std::int64_t{DI8DEVCLASS_GAMECTRL},
                                                                   std::int64_t{DIEDFL_ATTACHEDONLY}}));
    EXPECT_EQ(std::get<std::int64_t>(host.log().named("SetDataFormat")[0].args[1]), 80);
    const auto level = host.log().named("SetCooperativeLevel")[0].args;
    EXPECT_EQ(std::get<const void*>(level[1]), window);
    EXPECT_EQ(std::get<std::int64_t>(level[2]), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    EXPECT_EQ(std::get<std::int64_t>(host.log().named("EnumObjects")[0].args[1]), DIDFT_AXIS);
    for (const auto& c : host.log().named("SetProperty")) {
        const auto& a = c.args;  // device, property, size, header size, object, how, data...
        if (std::get<std::int64_t>(a[1]) == DIPROP_RANGE) {
            // A range is set on one axis by id and carries two 32-bit values after the 16-byte
            // header, giving 24; the axis mode below covers the whole device and carries one,
            // giving 20. Comparing a[4] with itself leaves the id out of this check.
            EXPECT_EQ((std::vector<plat::fake::Value>(a.begin() + 2, a.end())),
                      (std::vector<plat::fake::Value>{std::int64_t{24}, std::int64_t{16}, a[4], std::int64_t{DIPH_BYID},
                                                      std::int64_t{-1000}, std::int64_t{1000}}));
        } else {
            EXPECT_EQ((std::vector<plat::fake::Value>(a.begin() + 1, a.end())),
                      (std::vector<plat::fake::Value>{std::int64_t{DIPROP_AXISMODE}, std::int64_t{20}, std::int64_t{16},
                                                      std::int64_t{0}, std::int64_t{DIPH_DEVICE},
                                                      std::int64_t{DIPROPAXISMODE_ABS}}));
        }
    }
}

// Each axis found on one pad is sent to both pads, and the result from the last pad decides
// whether the enumeration goes on. Wide's axes 0, 1 and 2 give six calls before narrow's rejection
// ends it, then narrow's own two axes give four.
TEST_F(JoystickSetTest, EveryAxisRangeGoesToEveryPadAndAFailureOnTheLastStopsEarly)
{
    host.input().attachController(ControllerLayout{"wide", 4});
    host.input().attachController(ControllerLayout{"narrow", 2});
    set.init(input.get());
    ASSERT_EQ(set.ready, 1);  // the enumeration's early end is no failure
    using Sent = std::vector<std::pair<std::string, std::int64_t>>;
    // The narrow pad, last, rejects the wide pad's third axis: its fourth is never sent.
    EXPECT_EQ(rangesSent(), (Sent{{"wide", axisId(0)}, {"narrow", axisId(0)}, {"wide", axisId(1)},
                                  {"narrow", axisId(1)}, {"wide", axisId(2)}, {"narrow", axisId(2)},
                                  {"wide", axisId(0)}, {"narrow", axisId(0)}, {"wide", axisId(1)},
                                  {"narrow", axisId(1)}}));

    // The same axes with the narrow pad first: its rejection does not stop anything.
    host.log().clear();
    // Now wide2 is last and accepts its four axes, so nothing ends early: narrow's two axes and
    // wide2's four, each sent to two pads, make 12 calls.
    JoystickSet reversed;
    host.input().controller(0).detach();
    host.input().attachController(ControllerLayout{"wide2", 4});
    reversed.init(input.get());
    ASSERT_EQ(reversed.ready, 1);
    const Sent sent = rangesSent();
    EXPECT_EQ(sent.size(), 12u);
    EXPECT_EQ(sent.back(), (std::pair<std::string, std::int64_t>{"wide2", axisId(3)}));
    // Detaching controller 0 does not renumber the others: controller 1 fills slot 0 and
    // controller 2 fills slot 1. Positions are fractions of the range, so 0.25 reads as 250, and
    // the fourth axis lands in lRx.
    host.input().controller(1).state().axes = {-1.0, 0.25};
    host.input().controller(2).state().axes = {0.0, 0.0, 0.5, 1.0};
    reversed.pollAll();
    EXPECT_EQ(reversed.states[0].lX, -1000);
    EXPECT_EQ(reversed.states[0].lY, 250);
    EXPECT_EQ(reversed.states[1].lZ, 500);
    EXPECT_EQ(reversed.states[1].lRx, 1000);
}

TEST_F(JoystickSetTest, PollNeedsAPadAndAReadySet)
{
    attach(1);
    set.init(input.get());
    host.input().controller(0).state().buttons[0] = true;
    EXPECT_EQ(set.poll(-1), -1);
    EXPECT_EQ(set.poll(1), -1);
    // A set that is not ready answers 0 for a valid pad, yet makes no device call and leaves the
    // record alone, so a result of 0 does not prove fresh data.
    set.ready = 0;
    host.log().clear();
    EXPECT_EQ(set.poll(0), 0);
    EXPECT_TRUE(host.log().calls().empty());
    EXPECT_EQ(set.states[0].rgbButtons[0], 0x00);
    set.ready = 1;
    EXPECT_EQ(set.poll(0), 0);
    EXPECT_EQ(host.log().names(), (Names{"Poll", "GetDeviceState"}));
    EXPECT_EQ(set.states[0].rgbButtons[0], 0x80);
}

TEST_F(JoystickSetTest, LostInputIsReacquiredWithoutStallingTheFrame)
{
    attach(1);
    set.init(input.get());
    plat::fake::FakeController& pad = host.input().controller(0);
    pad.state().buttons[0] = true;
    ASSERT_EQ(set.poll(0), 0);

    // A failed poll re-acquires, retrying while the loss lasts, then reads.
    pad.state().buttons[0] = false;
    host.faults().failOnce("controller0.Poll", plat::INPUT_LOST);
    host.faults().failOnce("controller0.Acquire", plat::INPUT_LOST);
    host.log().clear();
    // One Poll fails, one Acquire fails, the next succeeds, and the read follows without a second
    // Poll. The released button therefore shows within the same call.
    EXPECT_EQ(set.poll(0), 0);
    EXPECT_EQ(host.log().names(), (Names{"Poll", "Acquire", "Acquire", "GetDeviceState"}));
    EXPECT_EQ(set.states[0].rgbButtons[0], 0x00);

    // A lost read re-acquires once; the record keeps what was read before.
    pad.state().buttons[0] = true;
    host.faults().failOnce("controller0.GetDeviceState", plat::INPUT_LOST);
    host.log().clear();
    // Here the read is not repeated after the Acquire, and the result is still 0: the press shows
    // one poll later.
    EXPECT_EQ(set.poll(0), 0);
    EXPECT_EQ(host.log().names(), (Names{"Poll", "GetDeviceState", "Acquire"}));
    EXPECT_EQ(set.states[0].rgbButtons[0], 0x00);
    EXPECT_EQ(set.poll(0), 0);
    EXPECT_EQ(set.states[0].rgbButtons[0], 0x80);
}

TEST_F(JoystickSetTest, AnUnpluggedPadKeepsItsSlotAndLastState)
{
    attach(2);
    set.init(input.get());
    host.input().controller(0).state().axes[0] = 1.0;
    set.pollAll();
    host.input().controller(0).detach();
    // The axis moves to its other end after the detach, so lX would become -1000 if the record
    // were still being refreshed.
    host.input().controller(0).state().axes[0] = -1.0;
    for (int frame = 0; frame < 3; ++frame) {
        host.log().clear();
        EXPECT_EQ(set.pollAll(), 0);
        // Any count from 2 to 9 passes. The rule is that a lost pad is tried again in each frame
        // and does not keep controller1 from being read.
        const std::size_t tries = callsOn("controller0", "Acquire");
        EXPECT_GT(tries, 1u);   // it does try again
        EXPECT_LT(tries, 10u);  // but gives up within the frame
        EXPECT_EQ(callsOn("controller1", "GetDeviceState"), 1u);
    }
    EXPECT_EQ(set.count, 2);
    EXPECT_EQ(set.states[0].lX, 1000);
}

TEST_F(JoystickSetTest, ReleaseFreesEveryPadAndEmptiesTheSet)
{
    attach(3);
    set.init(input.get());
    // Clearing after init leaves only the calls made by release, which go through the pads in slot
    // order.
    host.log().clear();
    set.release();
    EXPECT_EQ(devicesOf("Unacquire"), (Names{"controller0", "controller1", "controller2"}));
    EXPECT_EQ(devicesOf("Release"), (Names{"controller0", "controller1", "controller2"}));
    expectEmpty();
}
