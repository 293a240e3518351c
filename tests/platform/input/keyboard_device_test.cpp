/*
 * Checks the keyboard device's life cycle, its cooperative levels, its state reads and its
 * description of itself. A keyboard must be given its format and then acquired before a read
 * delivers keys, and a lost device must be acquired again. Reads go through one helper into a
 * shared key buffer, while keys come from direct presses, a script tied to presented frames, or
 * queued states.
 */
#include "input_fixture.h"
#include "platform/input/key_codes.h"

using namespace plat::input;

namespace {

class KeyboardDevice : public InputFixture {
protected:
    // Hands the code back unchecked because many tests expect a refusal. The keys stay in the
    // member buffer until the next read.
    plat::Result read(Device* device) { return device->getDeviceState(sizeof keys, keys.data()); }
    KeyState keys{};
};

}  // namespace

TEST_F(KeyboardDevice, DeliversStateOnlyOnceFormattedAndAcquired)
{
    Device* keyboard = create(GUID_SysKeyboard);
    ASSERT_NE(keyboard, nullptr);
    // Pressed before the device is usable: the later read must still show it, since a read gives
    // the current state and not a list of events.
    host.input().keyboard().press(DIK_SPACE);

    // The two refusals differ: INVALID_CALL while there is no format, INPUT_LOST once there is one
    // but the device is not acquired.
    EXPECT_EQ(read(keyboard), plat::INVALID_CALL);  // no format yet
    EXPECT_EQ(keyboard->acquire(), plat::INVALID_CALL);
    EXPECT_EQ(keyboard->setDataFormat(&c_dfDIJoystick), plat::INVALID_CALL);
    EXPECT_EQ(keyboard->setDataFormat(&c_dfDIKeyboard), plat::OK);
    EXPECT_EQ(read(keyboard), plat::INPUT_LOST);  // not acquired
    EXPECT_EQ(keyboard->acquire(), plat::OK);
    // A repeated acquire changes nothing and says so with its own code; unacquire does the same
    // below.
    EXPECT_EQ(keyboard->acquire(), plat::FALSE_OK);
    EXPECT_EQ(keyboard->setDataFormat(&c_dfDIKeyboard), plat::INVALID_CALL);
    EXPECT_EQ(keyboard->setCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), plat::INVALID_CALL);
    // One byte short of the 256 of the key state. The device is ready by now, so the size is to
    // blame here and the null buffer on the next line.
    EXPECT_EQ(keyboard->getDeviceState(255, keys.data()), plat::INVALID_CALL);
    EXPECT_EQ(keyboard->getDeviceState(256, nullptr), plat::INVALID_CALL);

    ASSERT_EQ(read(keyboard), plat::OK);
    EXPECT_EQ(keys[DIK_SPACE], 0x80);
    EXPECT_EQ(keys[DIK_RETURN], 0x00);

    EXPECT_EQ(keyboard->unacquire(), plat::OK);
    EXPECT_EQ(keyboard->unacquire(), plat::FALSE_OK);
    EXPECT_EQ(read(keyboard), plat::INPUT_LOST);
}

TEST_F(KeyboardDevice, CooperativeLevelNeedsAWindowAndOneOfEachPair)
{
    Device* keyboard = create(GUID_SysKeyboard);
    ASSERT_NE(keyboard, nullptr);
    struct Case {
        std::uint32_t flags;
        plat::Result expected;
    };
    // Exactly one of exclusive and nonexclusive, and exactly one of foreground and background,
    // must be given. The Windows key flag may be added, but an unknown bit such as 0x100 spoils an
    // otherwise valid set.
    for (const Case& c : {Case{DISCL_NONEXCLUSIVE | DISCL_BACKGROUND, plat::OK},
                          Case{DISCL_EXCLUSIVE | DISCL_FOREGROUND, plat::OK},
                          Case{DISCL_NONEXCLUSIVE | DISCL_FOREGROUND | DISCL_NOWINKEY, plat::OK},
                          Case{0, plat::INVALID_CALL},
                          Case{DISCL_NONEXCLUSIVE, plat::INVALID_CALL},
                          Case{DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE | DISCL_BACKGROUND, plat::INVALID_CALL},
                          Case{DISCL_NONEXCLUSIVE | DISCL_FOREGROUND | DISCL_BACKGROUND, plat::INVALID_CALL},
                          Case{DISCL_NONEXCLUSIVE | DISCL_BACKGROUND | 0x100, plat::INVALID_CALL}})
        EXPECT_EQ(keyboard->setCooperativeLevel(window, c.flags), c.expected) << c.flags;
    // These flags were accepted in the first case, so the missing window is what is refused.
    EXPECT_EQ(keyboard->setCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), plat::INVALID_CALL);
}

TEST_F(KeyboardDevice, ScriptFollowsPresentedFramesAndQueuedReadsComeFirst)
{
    Device* keyboard = ready(GUID_SysKeyboard, c_dfDIKeyboard);
    ASSERT_NE(keyboard, nullptr);
    plat::fake::FakeKeyboard& script = host.input().keyboard();
    script.holdKey(DIK_RETURN, 2, 3);
    // A queued state replaces the whole keyboard for one read, then the script takes over again.
    KeyState queued{};
    queued[DIK_ESCAPE] = 0x80;
    script.queueRead(queued);

    std::vector<std::pair<int, int>> seen;  // (Enter, Escape) per read
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_EQ(read(keyboard), plat::OK);
        seen.emplace_back(keys[DIK_RETURN], keys[DIK_ESCAPE]);
        host.clock().markPresent();
    }
    // The queued read took frame 0; Enter covers frames 2 and 3.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0x80}, {0, 0}, {0x80, 0}, {0x80, 0}, {0, 0}}));

    // Direct presses take effect at once, with no frame presented between the two reads.
    script.press(DIK_A);
    ASSERT_EQ(read(keyboard), plat::OK);
    EXPECT_EQ(keys[DIK_A], 0x80);
    script.release(DIK_A);
    ASSERT_EQ(read(keyboard), plat::OK);
    EXPECT_EQ(keys[DIK_A], 0x00);
}

TEST_F(KeyboardDevice, PlannedLossLastsUntilTheNextAcquire)
{
    Device* keyboard = ready(GUID_SysKeyboard, c_dfDIKeyboard);
    ASSERT_NE(keyboard, nullptr);
    // The fault strikes once, yet the second read fails too, because the loss also ends the
    // acquisition. That acquire then returns OK and not FALSE_OK confirms it.
    host.faults().failOnce("keyboard.GetDeviceState", plat::INPUT_LOST);
    EXPECT_EQ(read(keyboard), plat::INPUT_LOST);
    EXPECT_EQ(read(keyboard), plat::INPUT_LOST);
    EXPECT_EQ(keyboard->acquire(), plat::OK);
    EXPECT_EQ(read(keyboard), plat::OK);

    // Other planned failures leave the device acquired.
    host.faults().failOnce("keyboard.GetDeviceState", plat::FAIL);
    EXPECT_EQ(read(keyboard), plat::FAIL);
    // Succeeds with no acquire in between.
    EXPECT_EQ(read(keyboard), plat::OK);
}

TEST_F(KeyboardDevice, ReportsItselfAsAKeyboardOfKeys)
{
    Device* keyboard = create(GUID_SysKeyboard);
    ASSERT_NE(keyboard, nullptr);
    DevCaps caps;
    EXPECT_EQ(keyboard->getCapabilities(&caps), plat::INVALID_CALL);  // size not set
    caps.size = sizeof caps;
    ASSERT_EQ(keyboard->getCapabilities(&caps), plat::OK);
    EXPECT_EQ(caps.devType, DI8DEVTYPE_KEYBOARD);
    EXPECT_EQ(caps.axes, 0u);

    // Static so that the lambda can reach it without a capture, which it must not have to serve as
    // a plain callback. It is cleared first because its contents outlast a run of the test.
    static std::vector<std::uint32_t> offsets;
    offsets.clear();
    auto collect = [](const DeviceObjectInstance* o, void*) {
        offsets.push_back(o->ofs);
        return DIENUM_CONTINUE;
    };
    // Asking for a kind the keyboard lacks is not an error; the callback is just not called.
    EXPECT_EQ(keyboard->enumObjects(collect, nullptr, DIDFT_AXIS), plat::OK);
    EXPECT_TRUE(offsets.empty());
    EXPECT_EQ(keyboard->enumObjects(collect, nullptr, DIDFT_BUTTON), plat::OK);
    EXPECT_EQ(offsets.size(), caps.buttons);
    // Each key's offset in the state is its key code, and Escape is listed first.
    EXPECT_EQ(offsets.front(), DIK_ESCAPE);
    PropRange range;
    // The header is well formed and addresses the whole device, so the refusal means that a
    // keyboard has no ranges.
    range.diph = PropHeader{sizeof range, sizeof(PropHeader), 0, DIPH_DEVICE};
    EXPECT_EQ(keyboard->setProperty(DIPROP_RANGE, &range.diph), plat::NOT_AVAILABLE);
}
