/*
 * Runs a Keyboard against a fake machine whose calls can be made to fail by name and are recorded
 * in a log. Most tests call init(), press keys on the fake and let poll() copy that state into
 * keys, where the checks read it. Clearing the log between steps keeps the calls of one apart from
 * those of the next. Return codes are checked together with what stays behind: the device, the
 * last key state, or nothing.
 */
#include "media/input/keyboard.h"

#include "media_input_fixture.h"
#include "platform/input/key_codes.h"

using namespace plat::input;

namespace {

class KeyboardTest : public MediaInputFixture {
protected:
    void SetUp() override
    {
        MediaInputFixture::SetUp();
        makeInput();
    }
    static constexpr std::uint32_t BACKGROUND = DISCL_NONEXCLUSIVE | DISCL_BACKGROUND;
    Keyboard keyboard;
};

}  // namespace

TEST_F(KeyboardTest, InitReportsTheStepThatFailedAndKeepsAMadeDevice)
{
    struct Case {
        const char* fault;
        int expected;
        bool deviceKept;
    };
    // Only a failed CreateDevice leaves no device; the later failures keep it, so there is still
    // something to release. A failed Acquire counts as success, since poll() can acquire later.
    for (const Case& c : {Case{"", 0, true}, Case{"keyboard.CreateDevice", -3, false},
                          Case{"keyboard.SetDataFormat", -2, true}, Case{"keyboard.SetCooperativeLevel", -1, true},
                          Case{"keyboard.Acquire", 0, true}}) {
        // failAlways stays in force until cleared, so without this a case would still fail at the
        // step of the one before.
        host.faults().clearAll();
        if (*c.fault != '\0') host.faults().failAlways(c.fault);
        host.log().clear();
        EXPECT_EQ(keyboard.init(input.get(), BACKGROUND), c.expected) << c.fault;
        EXPECT_EQ(keyboard.device != nullptr, c.deviceKept) << c.fault;
        const bool reachedAcquire = c.expected == 0;
        EXPECT_EQ(callsOn("keyboard", "Acquire"), reachedAcquire ? 1u : 0u) << c.fault;
        keyboard.release();
    }
    const auto levels = host.log().named("SetCooperativeLevel");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(std::get<const void*>(levels.back().args[1]), window);
    // DISCL_NONEXCLUSIVE is 2 and DISCL_BACKGROUND is 8, which gives 10.
    EXPECT_EQ(std::get<std::int64_t>(levels.back().args[2]), 10);
}

TEST_F(KeyboardTest, InitWithoutInputOrDirectInput)
{
    ASSERT_EQ(keyboard.init(input.get(), BACKGROUND), 0);
    plat::input::Device* kept = keyboard.device;
    EXPECT_EQ(keyboard.init(nullptr, BACKGROUND), -1);
    EXPECT_EQ(keyboard.device, kept);  // nothing changed

    InputSystem none(nullptr, nullptr);
    // An input system without DirectInput is not treated like a null one: the old device goes
    // first, then creation fails with the code of a failed CreateDevice.
    EXPECT_EQ(keyboard.init(&none, BACKGROUND), -3);
    EXPECT_EQ(keyboard.device, nullptr);
}

TEST_F(KeyboardTest, InitAgainReleasesThePreviousDeviceFirst)
{
    ASSERT_EQ(keyboard.init(input.get(), BACKGROUND), 0);
    host.log().clear();
    ASSERT_EQ(keyboard.init(input.get(), BACKGROUND), 0);
    const auto names = host.log().names();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 3)),
              (Names{"Unacquire", "Release", "CreateDevice"}));
}

TEST_F(KeyboardTest, PollKeepsTheLastStateOnFailureAndReacquiresAfterLoss)
{
    ASSERT_EQ(keyboard.init(input.get(), BACKGROUND), 0);
    plat::fake::FakeKeyboard& keys = host.input().keyboard();
    keys.press(DIK_RETURN);
    ASSERT_EQ(keyboard.poll(), 0);
    EXPECT_EQ(keyboard.keys[DIK_RETURN], 0x80);

    keys.release(DIK_RETURN);
    host.faults().failOnce("keyboard.GetDeviceState", plat::INPUT_LOST);
    // init() has already acquired once, so the checks compare against this count.
    const std::size_t acquires = callsOn("keyboard", "Acquire");
    EXPECT_EQ(keyboard.poll(), -2);
    EXPECT_EQ(callsOn("keyboard", "Acquire"), acquires + 1);
    EXPECT_EQ(keyboard.keys[DIK_RETURN], 0x80);
    EXPECT_EQ(keyboard.poll(), 0);
    EXPECT_EQ(keyboard.keys[DIK_RETURN], 0x00);

    keys.press(DIK_ESCAPE);
    // An error other than a lost device returns 0 with the old keys and no Acquire, so 0 does not
    // prove a fresh reading.
    host.faults().failOnce("keyboard.GetDeviceState", plat::FAIL);
    EXPECT_EQ(keyboard.poll(), 0);
    EXPECT_EQ(keyboard.keys[DIK_ESCAPE], 0x00);
    EXPECT_EQ(callsOn("keyboard", "Acquire"), acquires + 1);
}

TEST_F(KeyboardTest, AFailedFirstAcquireIsMadeUpByThePoll)
{
    host.faults().failOnce("keyboard.Acquire");
    ASSERT_EQ(keyboard.init(input.get(), BACKGROUND), 0);
    host.input().keyboard().press(DIK_SPACE);
    // This poll finds the device not acquired and returns -2 after making up for it; the key is
    // read one poll later.
    EXPECT_EQ(keyboard.poll(), -2);
    EXPECT_EQ(keyboard.poll(), 0);
    EXPECT_EQ(keyboard.keys[DIK_SPACE], 0x80);
}

TEST_F(KeyboardTest, WithoutADeviceEveryKeyReadsUp)
{
    host.log().clear();
    EXPECT_EQ(keyboard.poll(), 0);
    EXPECT_TRUE(host.log().calls().empty());
    EXPECT_EQ(std::count(std::begin(keyboard.keys), std::end(keyboard.keys), 0), 256);
}

TEST_F(KeyboardTest, ReleaseUnacquiresFreesAndClears)
{
    ASSERT_EQ(keyboard.init(input.get(), BACKGROUND), 0);
    host.input().keyboard().press(DIK_A);
    keyboard.poll();
    host.log().clear();
    keyboard.release();
    EXPECT_EQ(host.log().names(), (Names{"Unacquire", "Release"}));
    EXPECT_EQ(keyboard.device, nullptr);
    EXPECT_EQ(keyboard.keys[DIK_A], 0);
}
